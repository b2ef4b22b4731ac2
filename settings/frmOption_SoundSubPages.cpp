// The sound page's two sub-pages: the step sound (Frame2(1)) and the pre-announcement sound
// (Frame2(0)), each with its way of playing, one fixed file, or one file per value 1 to 3.
#include "settings/frmOption.h"

#include "platform/qt/Controls.h"
#include "settings/OptionControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::Box;

namespace {
// A line "「n」の場合" with its file name and chooser button.
struct ValueLine {
    // The two numberings are independent: in the first step row, label 3 belongs to file box 8.
    // The sound number is also the index into SoundFile in the saved settings, so changing it
    // would move a stored file name to another box.
    int label, sound; // Label1 and txtSelectSound / cmdSelectSound indexes
    // Shown as the label and also appended to the sub-page's sound name for the text box, as in
    // "放送前のサウンド「1」の場合".
    const char* caption;
    Box labelBox, text, button;
};
// Boxes 8 to 10 hold the step sounds for the values 1 to 3; box 7, built separately, holds the
// fixed one.
const ValueLine kStepLines[3] = {
    {3, 8, "「1」の場合", {107, 121, 58, 18}, {167, 118, 309, 19}, {479, 117, 29, 22}},
    {4, 9, "「2」の場合", {107, 146, 57, 18}, {167, 143, 309, 19}, {479, 143, 29, 22}},
    {5, 10, "「3」の場合", {107, 170, 59, 18}, {168, 168, 308, 19}, {479, 168, 29, 22}},
};
// Boxes 4 to 6 hold the pre-announcement sounds for the values 1 to 3; box 3 holds the fixed one.
const ValueLine kAnnounceLines[3] = {
    {9, 4, "「1」の場合", {7, 127, 61, 18}, {67, 123, 409, 19}, {479, 120, 29, 22}},
    {10, 5, "「2」の場合", {7, 149, 57, 18}, {67, 145, 409, 19}, {479, 143, 29, 22}},
    {11, 6, "「3」の場合", {7, 171, 59, 18}, {67, 168, 409, 19}, {479, 166, 29, 22}},
};
} // namespace

// Expects Frame2[0] and Frame2[1] to exist already. It connects no chooser button itself:
// buildSoundPage does that for both sub-pages after this returns.
void frmOption::buildSoundSubPages()
{
    // Stores each line's controls under the numbers in its table row, so one routine serves both
    // sub-pages. The array reference accepts tables of exactly three rows.
    const auto addLines = [this](QWidget* parent, const ValueLine (&lines)[3], const QString& what) {
        for (const ValueLine& l : lines) {
            const auto s = static_cast<size_t>(l.sound);
            Label1[static_cast<size_t>(l.label)] = label(parent, name("Label1", l.label), l.caption, l.labelBox);
            txtSelectSound[s] = textBox(parent, name("txtSelectSound", l.sound),
                                        what + QString::fromUtf8(l.caption), l.text);
            cmdSelectSound[s] = button(parent, name("cmdSelectSound", l.sound), "...", l.button);
        }
    };

    // Step sound, played on "データ送り" / "データ戻し".
    QWidget* step = Frame2[1];
    Frame8 = frame(step, name("Frame8"), "再生方法", {11, 15, 492, 44});
    Option6[0] = option(Frame8, name("Option6", 0), "同期再生(サウンドが完全に再生された後で運賃切り替え)", {12, 14, 246, 27});
    Option6[1] = option(Frame8, name("Option6", 1), "非同期再生(サウンドを再生しながら運賃切り替え)", {271, 14, 208, 26});
    // The step sound starts as asynchronous, while the pre-announcement sound below starts as
    // synchronous.
    Option6[1]->setChecked(true);
    Option2[0] = option(step, name("Option2", 0), "常に右記のサウンドを鳴らす", {11, 68, 168, 14});
    txtSelectSound[7] = textBox(step, name("txtSelectSound", 7), QStringLiteral("送り・戻し時のサウンド"), {175, 63, 305, 19});
    cmdSelectSound[7] = button(step, name("cmdSelectSound", 7), "...", {482, 62, 29, 22});
    Option2[1] = option(step, name("Option2", 1),
                        "運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
                        "（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）",
                        {11, 85, 489, 30});
    // Starts with the one fixed file in box 7 rather than the choice by column value.
    Option2[0]->setChecked(true);
    // The caption's blank runs leave room for the column list, which lies on top of it.
    Label1[2] = label(step, name("Label1", 2),
                      "運賃データの                        \u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
                      "列目                     のデータが、",
                      {11, 120, 88, 65});
    // Must be created after Label1[2], because a later sibling is stacked above an earlier one.
    // The list spans x 16 to 72 and y 141 to 161, inside the label's 11 to 99 and 120 to 185, so
    // the label would otherwise cover it.
    Combo1 = combo(step, name("Combo1"), QStringLiteral("運賃データの列"), {16, 141, 56, 20});
    flowAroundList(Label1[2], Combo1);
    addLines(step, kStepLines, QStringLiteral("送り・戻し時のサウンド"));

    // Pre-announcement sound, played before a spoken announcement.
    QWidget* announce = Frame2[0];
    Frame9 = frame(announce, name("Frame9"), "再生方法", {17, 16, 486, 48});
    Option7[0] = option(Frame9, name("Option7", 0), "同期再生(サウンドが完全に再生された後で放送開始)", {13, 15, 240, 27});
    Option7[1] = option(Frame9, name("Option7", 1), "非同期再生(サウンドを再生しながら放送開始)", {267, 15, 209, 28});
    Option7[0]->setChecked(true);
    Option2[2] = option(announce, name("Option2", 2), "常に右記のサウンドを鳴らす", {8, 73, 168, 14});
    txtSelectSound[3] = textBox(announce, name("txtSelectSound", 3), QStringLiteral("放送前のサウンド"), {172, 68, 305, 19});
    cmdSelectSound[3] = button(announce, name("cmdSelectSound", 3), "...", {479, 67, 29, 22});
    Option2[3] = option(announce, name("Option2", 3),
                        "放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                        "（フラグの内容が1～3以外の場合はサウンドは鳴りません）",
                        {8, 93, 494, 25});
    Option2[2]->setChecked(true);
    addLines(announce, kAnnounceLines, QStringLiteral("放送前のサウンド"));

    // Five independent groups with the sub-page selector.
    groupOptions(this, {Option6[0], Option6[1]});
    // Option2 holds two separate questions: 0 and 1 for the step sound, 2 and 3 for the
    // announcement. In a single group of four, a choice on one sub-page would clear the choice on
    // the other.
    groupOptions(this, {Option2[0], Option2[1]});
    groupOptions(this, {Option7[0], Option7[1]});
    groupOptions(this, {Option2[2], Option2[3]});
}
