// Page 2: the colours of the segment digits with their preview, and the information digits
// (which slot shows the stop position, the ticket number, the route number, a data column).
#include "settings/frmOption.h"

#include "platform/qt/Controls.h"
#include "settings/OptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using platform::Box;

namespace {
struct ColourItem {
    const char* label;
    Box labelBox, buttonBox;
    uint32_t colour;
};
const ColourItem kColours[3] = {
    {"背景色：", {5, 30, 45, 15}, {47, 26, 65, 19}, 0x808080},
    {"未発光時の文字色：", {116, 31, 105, 15}, {218, 25, 65, 19}, 0x969696},
    {"発光時の文字色：", {289, 31, 92, 15}, {380, 27, 65, 19}, 0x72D2F8},
};

// The captions leave blank runs where the lists sit, so that each line reads as a sentence.
struct InfoCheck {
    const char* caption;
    Box box;
};
const InfoCheck kChecks[5] = {
    {"停留所の順番（区間・個数）を、\u3000\u3000\u3000\u3000\u3000\u3000  コマ目に表示する。", {19, 29, 340, 19}},
    {"整理券番号を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。", {19, 61, 294, 19}},
    {"系統番号を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。", {19, 92, 294, 19}},
    {"データの\u3000\u3000\u3000  \u3000\u3000\u3000\u3000\u3000列目の値を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。",
     {19, 126, 361, 19}},
    {"0から数える", {373, 30, 83, 19}},
};
const Box kLists[5] = {{191, 27, 55, 20}, {113, 60, 55, 20}, {102, 92, 55, 20}, {218, 124, 55, 20}, {94, 125, 55, 20}};
const char* const kListNames[5] = {"停留所の順番の表示コマ", "整理券番号の表示コマ", "系統番号の表示コマ",
                                   "データの列の値の表示コマ", "データの列"};
} // namespace

void frmOption::buildDigitPage()
{
    QWidget* page = Frame1[2];

    Frame5[0] = frame(page, name("Frame5", 0), "デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）",
                      {10, 19, 514, 55});
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        const ColourItem& c = kColours[i];
        Label6[k] = label(Frame5[0], name("Label6", i), c.label, c.labelBox);
        Command8[k] = colourButton(Frame5[0], name("Command8", i), QString::fromUtf8(c.label), c.buttonBox, c.colour);
        connect(Command8[k], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    }
    Label6[3] = label(Frame5[0], name("Label6", 3), "プレビュー", {452, 11, 57, 15});
    Q_Degit1 = makePreviewDigit(Frame5[0]);
    setPreviewColours(Q_Degit1, 0x808080, 0x969696, 0x72D2F8);

    Frame5[1] = frame(page, name("Frame5", 1), "情報用数字の設定", {10, 83, 517, 204});
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<size_t>(i);
        Check3[k] = check(Frame5[1], name("Check3", i), kChecks[i].caption, kChecks[i].box);
        connect(Check3[k], &QCheckBox::toggled, this, [this, i] { Check3_Click(i); });
    }
    // The lists lie on the captions' blank runs, above the check boxes.
    for (int i = 0; i < 5; ++i)
        Combo4[static_cast<size_t>(i)] =
            combo(Frame5[1], name("Combo4", i), QString::fromUtf8(kListNames[i]), kLists[i]);
    flowAroundLists(Check3[0], {Combo4[0]});
    flowAroundLists(Check3[1], {Combo4[1]});
    flowAroundLists(Check3[2], {Combo4[2]});
    flowAroundLists(Check3[3], {Combo4[4], Combo4[3]});
    Label7 = label(Frame5[1], name("Label7"),
                   "デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。"
                   "また、これら情報用数字は運賃の表示よりも優先されます。",
                   {18, 167, 455, 26});

    for (int i = 0; i < 4; ++i)
        Check3_Click(i);
}

void frmOption::Command8_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    GetBtnColor(Command8[static_cast<size_t>(index)]);
    // Only the preview follows at once; the panel's digits follow on OK.
    setPreviewColours(Q_Degit1, Command8[0]->colour(), Command8[1]->colour(),
                      Command8[2]->colour());
}

void frmOption::Check3_Click(int index)
{
    // Each box enables the lists of its line; "0から数える" belongs to the stop position.
    switch (index) {
    case 0:
        Combo4[0]->setEnabled(Check3[0]->isChecked());
        Check3[4]->setEnabled(Check3[0]->isChecked());
        break;
    case 1:
        Combo4[1]->setEnabled(Check3[1]->isChecked());
        break;
    case 2:
        Combo4[2]->setEnabled(Check3[2]->isChecked());
        break;
    case 3:
        Combo4[3]->setEnabled(Check3[3]->isChecked());
        Combo4[4]->setEnabled(Check3[3]->isChecked());
        break;
    default:
        break;
    }
}
