// Page 3: the stop-name display's colours, font mode and the "次は" prefix.
#include "settings/frmOption.h"

#include "platform/qt/Controls.h"
#include "settings/OptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Fills a list with fixed entries and leaves nothing selected, as the page starts.
void fillEntries(QComboBox* list, std::initializer_list<const char*> entries)
{
    for (const char* e : entries)
        list->addItem(QString::fromUtf8(e));
    // QComboBox selects the first entry by itself when an empty list gets one, so the selection
    // must be cleared after the loop. currentIndex() then stays -1 until an entry is chosen.
    list->setCurrentIndex(-1);
}
} // namespace

void frmOption::buildChimeiPage()
{
    QWidget* page = Frame1[3];

    Frame11 = frame(page, name("Frame11"), "停名部分の設定", {22, 24, 498, 120});
    Label8[0] = label(Frame11, name("Label8", 0), "背景色：", {33, 22, 48, 16});
    // The colours given here are starting values; the button holds the current one, which SetProp
    // reads on OK.
    Command9[0] = colourButton(Frame11, name("Command9", 0), QStringLiteral("停名の背景色"), {77, 18, 85, 20}, 0x808080);
    Label8[1] = label(Frame11, name("Label8", 1), "文字色：", {174, 21, 48, 16});
    Command9[1] = colourButton(Frame11, name("Command9", 1), QStringLiteral("停名の文字色"), {219, 17, 85, 20}, 0x00FFFF);
    Label9 = label(Frame11, name("Label9"), "フォントオプション：", {35, 62, 95, 17});
    Combo3 = combo(Frame11, name("Combo3"), QStringLiteral("停名のフォントオプション"), {137, 59, 251, 20});
    // SetProp passes the position as the font mode, 0 for the first entry to 4 for the last, so
    // new entries belong at the end.
    fillEntries(Combo3, {"ゴシック体", "明朝体", "漢字はゴシック、それ以外は明朝", "漢字は明朝、それ以外はゴシック",
                         "英数字はゴシック、それ以外は明朝"});
    Check4 = check(Frame11, name("Check4"), "太字（表示の不具合はサポート対象外）", {145, 88, 240, 14});

    Frame12 = frame(page, name("Frame12"), "「次は」の表示設定(データの最初は「次は」は表示されません)",
                    {22, 158, 499, 136});
    Label17 = label(Frame12, name("Label17"), "「次は」表示オプション：", {22, 22, 120, 17});
    Combo6 = combo(Frame12, name("Combo6"), QStringLiteral("「次は」表示オプション"), {144, 20, 273, 20});
    // Position 0 means no prefix; 1 and 2 show it with a small or a full-size "は".
    fillEntries(Combo6, {"「次は」表示なし", "「次は」を表示（「は」が小さい）", "「次は」を表示（同じ大きさ）"});
    Label8[2] = label(Frame12, name("Label8", 2), "「次は」の文字色：", {144, 54, 92, 16});
    Command9[2] =
        colourButton(Frame12, name("Command9", 2), QStringLiteral("「次は」の文字色"), {238, 50, 85, 20}, 0x00FFFF);
    Label16 = label(Frame12, name("Label16"), "フォントオプション：", {41, 81, 95, 17});
    Combo5 = combo(Frame12, name("Combo5"), QStringLiteral("「次は」のフォントオプション"), {143, 78, 251, 20});
    // These positions are a numbering of their own: 1 here sets only "は" in Mincho, while 1 in
    // Combo3 sets the whole name in it.
    fillEntries(Combo5, {"すべてゴシック体", "「は」だけ明朝体", "すべて明朝体", "「は」だけゴシック体"});
    Check5 = check(Frame12, name("Check5"), "太字（表示の不具合はサポート対象外）", {145, 107, 240, 14});

    // The lambda copies i; a reference would dangle once the loop has ended.
    for (int i = 0; i < 3; ++i)
        connect(Command9[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
}

// A choice changes only the button's colour; the stop-name display follows when OK runs SetProp.
// If the colour chooser is cancelled, GetBtnColor leaves the button as it was.
void frmOption::Command9_Click(int index)
{
    if (index >= 0 && index < 3)
        GetBtnColor(Command9[static_cast<size_t>(index)]);
}
