#include "app/Form1.h"

#include "app/AppWindows.h"
#include "app/BoardCanvas.h"
#include "app/Form1_AutoRun.h"
#include "assets/Assets.h"
#include "panel/SeirikenLabels.h"
#include "panel/TicketNumberLabel.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/WindowDrag.h"
#include "platform/qt/Placement.h"
#include "route/frmCtl.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/PropertyBag.h"
#include "widgets/Q_Degit.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using platform::indexedName;

namespace {
constexpr int kColumnX[10] = {48, 103, 157, 212, 266, 321, 375, 430, 484, 539};
constexpr int kDigitY[3] = {143, 182, 220};
constexpr int kLabelY[3] = {126, 163, 202};
} // namespace

Form1::Form1(AppWindows& app) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), app_(app)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(kWidth, kHeight);
    platform::setBackColor(this, 0xC0C0C0);
    drag_ = new platform::WindowDrag(this, this);
    buildBoard();
    imgRes[0] = builtInPanel(); // the holder carries the built-in panel from the start
    buildCommands();
}

Form1::~Form1()
{
    // The layer watches the controls, which go with the window.
    delete canvas_;
    canvas_ = nullptr;
}

void Form1::buildBoard()
{
    ChimeiCtl = platform::makeControl<ChimeiCtl_C2>(this, QStringLiteral("ChimeiCtl"), QStringLiteral("停名表示"),
                                                    {113, 35, 432, 56});
    ChimeiCtl->ReadProperties(PropertyBag{{"ForeColor", int64_t{0x0080C0FF}}});
    // The digits and the stop-name display take their own mouse input: a press on them must
    // not reach the face and drag the board (which would also take a digit's double-click).
    ChimeiCtl->setAttribute(Qt::WA_NoMousePropagation);
    ChimeiCtl->installEventFilter(this);

    const QFont labelFont = platform::uiFont(platform::kLabelDigits, 12.75, true);
    for (int k = 0; k <= 30; ++k) {
        const auto i = static_cast<size_t>(k);
        // Slot 0 is a hidden spare in the top corner; 1..30 stand in three rows of ten.
        const int row = (k - 1) / 10, col = (k - 1) % 10;
        const platform::Box labelBox =
            k == 0 ? platform::Box{4, 5, 52, 16} : platform::Box{kColumnX[col], kLabelY[row], 52, 16};
        const platform::Box digitBox =
            k == 0 ? platform::Box{65, 4, 52, 20} : platform::Box{kColumnX[col], kDigitY[row], 52, 20};

        const QString number = QString::fromStdString(labelNumber(k == 0 ? 1 : k, false));
        auto* label =
            platform::makeControl<TicketNumberLabel>(this, indexedName("lblSeiriNum", k), number, labelBox, number);
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents); // a press on a label drags the board too
        platform::setForeColor(label, 0x008000);
        lblSeiriNum[i] = label;

        auto* digit = platform::makeControl<Q_Degit>(this, indexedName("Degit", k), QString::number(k), digitBox);
        digit->setAttribute(Qt::WA_NoMousePropagation);
        digit->installEventFilter(this);
        Degit[i] = digit;
        connect(digit, &Q_Degit::DblClick, this, [this, k] { Degit_DblClick(k); });
        if (k == 0) {
            label->hide();
            digit->hide();
        }
    }

    const int clockX[2] = {288, 315};
    for (int i = 0; i < 2; ++i) {
        auto* clock = platform::makeControl<Q_Degit>(this, indexedName("TimeDegit", i),
                                                     i == 0 ? QStringLiteral("時") : QStringLiteral("分"),
                                                     {clockX[i], 4, 26, 20});
        clock->ReadProperties(PropertyBag{{"Keta", int64_t{2}}});
        clock->setAttribute(Qt::WA_NoMousePropagation);
        clock->installEventFilter(this);
        clock->hide();
        TimeDegit[static_cast<size_t>(i)] = clock;
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Form1::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void Form1::paintEvent(QPaintEvent*)
{
    // A picture smaller than the board leaves the window's grey around it; a larger one is cut.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
}

void Form1::closeEvent(QCloseEvent* e)
{
    // The board has no close box; a request to close it (a window manager's shortcut)
    // goes to the control panel, which asks before ending the run.
    e->ignore();
    app_.ctl().close();
}

void Form1::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    Form_MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void Form1::contextMenuEvent(QContextMenuEvent* e)
{
    // The right button has nothing else to do on the board.
    ShowBoardMenu(e->globalPos());
    e->accept();
}

bool Form1::eventFilter(QObject* watched, QEvent* e)
{
    // The digits and the stop-name display keep their mouse input from the face: their
    // right-click still opens the board's menu.
    if (e->type() == QEvent::ContextMenu && watched != this) {
        ShowBoardMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void Form1::Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    if (button == Qt::LeftButton)
        drag_->begin(mapToGlobal(QPoint(x, y)));
}

FormInfo Form1::GetFormInfo() const
{
    // On the full screen the window's place is the screen's: the board's own is where it left.
    const QPoint at = FullScreen() && normalGeometry_.isValid() ? normalGeometry_.topLeft() : pos();
    return {edgeForFile(at.x(), readLeft_), edgeForFile(at.y(), readTop_)};
}

void Form1::SetFormInfo(const FormInfo& info)
{
    readLeft_ = info.Left;
    readTop_ = info.Top;
    platform::placeAt(this, QPoint(twipsToPixels(info.Left), twipsToPixels(info.Top)));
}
