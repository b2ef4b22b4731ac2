// The ticket preview beside the control panel: opening and closing it, copying the picture.
#include "route/frmCtl.h"

#include "platform/qt/Controls.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/Placement.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using platform::nameControl;
using platform::place;

namespace {
constexpr int kOpenWidth = 600;
// The picture starts at x 361 and the company list at 362, both beyond this width, so the closed
// window simply cuts them off. Open, 600 leaves room for the picture's right edge at 361 + 220 =
// 581.
constexpr int kClosedWidth = 359;
} // namespace

// The preview's controls exist from the start, whether the preview is open or closed. DispData can
// therefore draw the picture and read Combo1 at any time after this has run.
void frmCtl::buildPreview()
{
    Check4 = platform::makeControl<QPushButton>(this, QStringLiteral("Check4"), QStringLiteral("整理券プレビューを開きます"), {329, 3, 22, 20}, QStringLiteral(">>"));
    Check4->setCheckable(true);
    Check4->setAutoDefault(false);
    Check4->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    // Connected to toggled, so a checked state set from code resizes the window just as a click
    // does.
    connect(Check4, &QPushButton::toggled, this, [this] { Check4_Click(); });

    Label4 = platform::makeControl<QLabel>(this, QStringLiteral("Label4"), QStringLiteral("整理券プレビュー"), {358, 9, 90, 15}, QStringLiteral("整理券プレビュー"));
    platform::setForeColor(Label4, 0xFFFFFF);

    picSeirikenPrev = new platform::PictureBox(this, Qt::white);
    nameControl(picSeirikenPrev, QStringLiteral("picSeirikenPrev"), QStringLiteral("整理券プレビュー"));
    place(picSeirikenPrev, 361, 26, 220, 93);
    connect(picSeirikenPrev, &platform::PictureBox::mousePressed, this,
            [this](Qt::MouseButton b, const QPoint& pos) { picSeirikenPrev_MouseDown(b, pos); });

    // DispData hands on the position chosen here, not the text, so the order of the entries
    // matters.
    Combo1 = platform::makeControl<QComboBox>(this, QStringLiteral("Combo1"), QStringLiteral("社名"), {362, 144, 200, 20});
    Combo1->setEditable(false);

    MnuHide = new QMenu(this);
    MnuHide->setObjectName(QStringLiteral("MnuHide"));
    MnuHideCopy = MnuHide->addAction(QStringLiteral("コピー(&C)"));
    MnuHideCopy->setObjectName(QStringLiteral("MnuHideCopy"));
    connect(MnuHideCopy, &QAction::triggered, this, [this] { MnuHideCopy_Click(); });
}

void frmCtl::Check4_Click()
{
    const bool open = Check4->isChecked();
    // Only the width changes. This must come before keepOnScreen, which has to judge the window at
    // its new size.
    setFixedSize(open ? kOpenWidth : kClosedWidth, height());
    // Opened at the screen's right edge the preview would lie off the screen.
    platform::keepOnScreen(this);
    Check4->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    const QString tip = open ? QStringLiteral("整理券プレビューを隠します") : QStringLiteral("整理券プレビューを開きます");
    Check4->setToolTip(tip);
    // The button's text is only an arrow, so the accessible name follows the tooltip and tells
    // what the next press will do.
    Check4->setAccessibleName(tip);
}

void frmCtl::picSeirikenPrev_MouseDown(Qt::MouseButton button, const QPoint& pos)
{
    // popup returns at once; the copying happens later through the action's triggered signal. The
    // menu wants screen coordinates, hence the mapping from the picture's own.
    if (button == Qt::RightButton)
        MnuHide->popup(picSeirikenPrev->mapToGlobal(pos));
}

void frmCtl::MnuHideCopy_Click()
{
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    // Copies the picture as DispData last left it, which is a cleared one if the preview option
    // was off for that row.
    clip->setImage(picSeirikenPrev->image());
}
