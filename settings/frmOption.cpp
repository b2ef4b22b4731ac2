/*
 * Builds the options dialog, switches between its six pages and closes it through OK alone. The
 * constructor makes the six page frames first and then has one build function per page fill them,
 * so every control exists before Form_Load puts entries into the lists. ShowModal then blocks in
 * exec() until Command4_Click has applied the look settings with SetProp and accepted. The page
 * number, 0 to 5, ties together a selector button, its frame and its caption.
 */
#include "settings/frmOption.h"

#include "app/AppWindows.h"
#include "panel/LabelStyles.h"
#include "route/frmCtl.h"
#include "platform/runtime/Clock.h"
#include "platform/qt/Controls.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/Fonts.h"
#include "settings/OptionControls.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using platform::indexedName;
using platform::nameControl;
using platform::place;

namespace {
// Both tables are indexed by page number, so their order must match the Frame1 index that each
// build function takes: entry 3, for example, names the page buildChimeiPage fills.
const char* const kPageSelectors[6] = {"運賃データと　放送用データ", "パネルと整理券番号表示", "デジタル部品と情報用数字",
                                       "停名の設定", "サウンド", "　　整理券　　　プレビュー"};
const char* const kPageCaptions[6] = {"運賃データと放送用データ", "パネルと整理券番号表示", "デジタル部品と情報用数字",
                                      "停名の設定", "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）",
                                      "整理券プレビュー"};

// The dialog's grey behind frames and labels; text boxes and lists keep their white.
void setDialogPalette(QWidget* w)
{
    QPalette p = w->palette();
    // Only the Window role changes; text boxes and lists paint with Base and so are not touched.
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    w->setPalette(p);
    // A child widget does not paint its own background by default, so without this the grey would
    // not be filled in on the page frames, which all share one rectangle.
    w->setAutoFillBackground(true);
}
} // namespace

// The dialog has no parent widget. The window flags ask for a title bar without the usual close
// button, in line with reject() and closeEvent().
frmOption::frmOption(AppWindows& app)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app)
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    setDialogPalette(this);
    setFont(platform::uiFont(platform::kPGothic, 9));

    pageGroup_ = new QButtonGroup(this);
    pageGroup_->setExclusive(true);
    for (int i = 0; i < 6; ++i) {
        const QString caption = QString::fromUtf8(kPageSelectors[i]);
        // The first button starts at y 3 and the others at 4 + 56 * i, so button 1 is at 60 and
        // button 5 at 284, ending at 340. The caption goes in twice: simplified, with its runs of
        // full-width spaces cut to single ones, and as written.
        auto* b = platform::makeControl<platform::SelectorButton>(this, indexedName("Option1", i), caption.simplified(), {6, i == 0 ? 3 : 4 + 56 * i, 83, 56}, caption);
        pageGroup_->addButton(b, i);
        connect(b, &QPushButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[static_cast<size_t>(i)] = b;

        auto* page = platform::makeControl<platform::Frame>(this, indexedName("Frame1", i), QString::fromUtf8(kPageCaptions[i]),
                                                            {97, 5, 533, 333}, QString::fromUtf8(kPageCaptions[i]));
        setDialogPalette(page);
        Frame1[static_cast<size_t>(i)] = page;
    }

    Command4 = platform::makeControl<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("OK"), {533, 343, 92, 25}, QStringLiteral("OK"));
    Command4->setDefault(false);
    // QDialog makes its push buttons auto-default, so without this Enter in a text box could press
    // OK and close the dialog.
    Command4->setAutoDefault(false);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    // Each page is built inside its frame, so these calls must follow the loop that fills Frame1.
    buildFoldersPage();
    buildPanelPage();
    buildDigitPage();
    buildChimeiPage();
    buildSoundPage();
    buildTicketPage();

    Option1[0]->setChecked(true);
    // setChecked() does not emit clicked, so Option1_Click does not run here and page 0 has to be
    // brought forward explicitly.
    showInFront(Frame1, 0);
}

frmOption::~frmOption() = default;

namespace {
// Entries "1" to `last`, the first one selected.
void fillNumbers(QComboBox* list, int last)
{
    list->clear();
    // Index n holds the number n + 1: with last = 30, index 29 reads "30".
    for (int i = 1; i <= last; ++i)
        list->addItem(QString::number(i));
    list->setCurrentIndex(0);
}
} // namespace

void frmOption::Form_Load()
{
    Q_Degit1->setDegitSize(0);
    for (size_t i = 0; i < 4; ++i)
        fillNumbers(Combo4[i], 30);
    // The first four lists choose a display slot, 1 to 30; the fifth chooses a data column and so
    // gets a longer range.
    fillNumbers(Combo4[4], 150);
    fillNumbers(Combo1, 150);
    AddComboItem();
    Label10->setText(QString::fromStdString(platform::formatYearMonthDay(platform::now())));
}

void frmOption::AddComboItem()
{
    // Clearing first keeps a repeated call from listing the styles twice.
    Combo2->clear();
    for (const std::string& text : labelStyleListTexts())
        Combo2->addItem(QString::fromStdString(text));
    Combo2->setCurrentIndex(0);
}

void frmOption::ShowModal()
{
    // A dialog of the control panel, which shows it: minimised, it would leave both windows locked.
    platform::frameDialog(this, &app_.ctl(), false);
    exec();
}

void frmOption::Option1_Click(int index)
{
    if (index < 0 || index > 5)
        return;
    // A click has already checked the button; this keeps selector and page in step when the method
    // is called from code. It emits no clicked, so it does not call itself again.
    Option1[static_cast<size_t>(index)]->setChecked(true);
    showInFront(Frame1, static_cast<size_t>(index));
}

void frmOption::Command4_Click()
{
    // Applied before accept(), so the display panel is up to date when exec() returns in
    // ShowModal.
    SetProp();
    accept();
}

void frmOption::reject()
{
    // There is no cancel: Escape does not close the dialog, only OK does.
}

// Refuses close requests from the window system, such as Alt+F4, which do not pass through the OK
// button.
void frmOption::closeEvent(QCloseEvent* e)
{
    e->ignore();
}
