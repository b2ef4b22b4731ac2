// Page 5: the ticket preview switch, the ticket plug-in's path, properties and notes, and the
// date the printed ticket carries.
#include "settings/frmOption.h"

#include "app/AppWindows.h"
#include "platform/qt/Controls.h"
#include "platform/qt/PictureBox.h"
#include "platform/runtime/Services.h"
#include "reslib/DateDialog.h"
#include "reslib/PluginHost.h"
#include "route/frmCtl.h"
#include "settings/OptionControls.h"
#include "settings/PlgProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The clear button's face: a cross, as the symbol font draws its "r".
QIcon crossIcon()
{
    QPixmap pm(9, 9);
    // A new pixmap has undefined contents, so it is cleared before the strokes are drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1.6));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(QPointF(1, 1), QPointF(8, 8));
    p.drawLine(QPointF(8, 1), QPointF(1, 8));
    return QIcon(pm);
}
} // namespace

// Builds the preview switch and the two frames that depend on it. The property list and the notes
// start empty and are filled by SetPlgin once a plug-in has been read.
void frmOption::buildTicketPage()
{
    QWidget* page = Frame1[5];

    chkUseSeiriPrev = check(page, name("chkUseSeiriPrev"), "整理券プレビュー機能を使用する", {22, 15, 214, 19});
    connect(chkUseSeiriPrev, &QCheckBox::toggled, this, [this] { chkUseSeiriPrev_Click(); });

    Frame10 = frame(page, name("Frame10"), "整理券プラグイン設定", {10, 36, 516, 176});
    Label2 = label(Frame10, name("Label2"),
                   "整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）：", {14, 18, 423, 14});
    txtSeiriPlgDir = textBox(Frame10, name("txtSeiriPlgDir"), QStringLiteral("整理券プラグイン"), {15, 31, 415, 20});
    Command1 = button(Frame10, name("Command1"), "...", {431, 31, 35, 20});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command11 = button(Frame10, name("Command11"), "", {469, 31, 35, 20});
    Command11->setIcon(crossIcon());
    // The button has an icon and no text, so it is given a name for assistive tools.
    Command11->setAccessibleName(QStringLiteral("×"));
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    Label11 = label(Frame10, name("Label11"), "上記プラグインのプロパティ：", {13, 54, 182, 14});
    List1 = platform::makeControl<QListWidget>(Frame10, name("List1"), QStringLiteral("上記プラグインのプロパティ"),
                                               {6, 68, 301, 100});
    Label13 = label(Frame10, name("Label13"), "上記プラグインの特記事項：", {311, 54, 188, 14});
    txtPlginComment = platform::makeControl<QPlainTextEdit>(Frame10, name("txtPlginComment"),
                                                            QStringLiteral("上記プラグインの特記事項"), {311, 67, 197, 101});
    // The notes come from the plug-in and are for reading only.
    txtPlginComment->setReadOnly(true);
    txtPlginComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setBackColor(txtPlginComment, 0xC0C0C0);

    Frame7 = frame(page, name("Frame7"), "日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）",
                   {10, 219, 516, 109});
    Option4[0] = option(Frame7, name("Option4", 0), "システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）",
                        {16, 16, 390, 16});
    Option4[1] = option(Frame7, name("Option4", 1), "システムの日付を使用（系統設定した時点の日付を保持）",
                        {16, 37, 377, 16});
    Label14 = label(Frame7, name("Label14"),
                    "系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで整理券の日付変更を行いません。",
                    {36, 54, 463, 25});
    Option4[2] = option(Frame7, name("Option4", 2), "右記の日付に固定", {16, 85, 133, 16});
    Option4[0]->setChecked(true);
    // One group of three, so choosing a date source releases the previous one.
    groupOptions(this, {Option4[0], Option4[1], Option4[2]});
    // Holds the chosen date as text; GetOptionInfo stores exactly this text as FixedDate.
    Label10 = platform::makeField(Frame7, name("Label10"), QStringLiteral("固定の日付"), {149, 84, 89, 19});
    Label10->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command7 = button(Frame7, name("Command7"), "日付選択...", {242, 83, 78, 21});
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });

    // No toggle has happened yet, so the reaction is run by hand. The box starts unticked, which
    // hides both frames until it is ticked or the settings are restored.
    chkUseSeiriPrev_Click();
}

// Hides both frames along with disabling them. Their contents stay, so the plug-in path and date
// choice are still saved while the preview is off.
void frmOption::chkUseSeiriPrev_Click()
{
    const bool on = chkUseSeiriPrev->isChecked();
    for (platform::Frame* f : {Frame10, Frame7}) {
        f->setEnabled(on);
        f->setVisible(on);
    }
}

void frmOption::Command1_Click()
{
    using namespace std::string_literals;
    // The s suffix keeps the NULs inside the filter, which a plain literal would cut at the first
    // one.
    const std::string path =
        chooseFile("整理券プラグイン(*.4SP)\0*.4SP\0\0"s, "プラグインの選択");
    if (path.empty())
        return;
    // SetPlgin does not clear this company list itself. Emptying it first means that a plug-in
    // with a CompanyCount of 0 does not leave the previous plug-in's companies on show.
    app_.ctl().Combo1->clear();
    // The path is entered only after the plug-in has loaded, so a rejected file leaves the earlier
    // path in the box.
    if (SetPlgin(path) != 0) {
        txtSeiriPlgDir->setText(QString::fromStdString(path));
        return;
    }
    platform::msgBox("指定したファイルはプラグインでないか、内容が不正です", "プラグインロードエラー",
                     platform::MsgIcon::Critical, platform::MsgButtons::Ok);
}

// Reads a plug-in and shows it on this page and in the control panel, returning 1 on success and 0
// for an empty name or a file whose information cannot be read. It shows no message and leaves the
// path box alone, so Command1_Click can report a failure while SetOptionInfo stays silent.
int frmOption::SetPlgin(const std::string& strFileName)
{
    if (strFileName.empty())
        return 0;
    reslib::PlgInfo info{};
    // Tested before anything is changed, so on failure the list, the notes and the preview keep
    // what they had.
    if (reslib::Vemo4_GetPlgInfo(strFileName, info) == 0)
        return 0;
    reslib::Vemo4_SetPlgComment(strFileName, txtPlginComment);
    // Clears the previous plug-in's lines, as the loop below only appends.
    List1->clear();
    for (const std::string& line : plgPropertyLines(info))
        List1->addItem(QString::fromStdString(line));
    frmCtl& ctl = app_.ctl();
    ctl.picSeirikenPrev->setPictureSize(info.Width, info.Height);
    // Without companies the control panel's list is not touched here.
    if (info.CompanyCount >= 1)
        reslib::Vemo4_SetCorpAddList(strFileName, ctl.Combo1);
    return 1;
}

void frmOption::Command11_Click()
{
    // The control panel's company list and preview size stay as they are.
    txtSeiriPlgDir->clear();
    List1->clear();
    txtPlginComment->clear();
}

void frmOption::Command7_Click()
{
    reslib::DateRecord date{};
    // A result of 0 leaves the date shown before.
    if (reslib::Call_dlg111(this, date) == 0)
        return;
    Label10->setText(QString::fromStdString(reslib::formatDateRecord(date)));
}
