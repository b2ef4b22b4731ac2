// Page 1: the ticket-number labels (on/off, colours per backlight state, style, leading zero)
// and the panel images per backlight state.
#include "settings/frmOption.h"

#include "platform/qt/Controls.h"
#include "reslib/FileDialog.h"
#include "settings/OptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::Box;

using namespace std::string_literals;

namespace {
// One backlight state's image frame: two option buttons (built-in, user image), a file name.
struct ImageFrame {
    const char* caption;
    Box frame;
    // Both numbers index Option3, and the built-in button is not always the lower one: OFF uses 7
    // and 6, ON1 3 and 2, ON2 4 and 5.
    int builtIn, user; // Option3 indexes
    Box builtInBox, userBox, text, button;
};
// In the order OFF, ON1, ON2, which is also the index of Frame6, txtSelectPanel and Command6. With
// 0 and 1 from buildPanelPage, the option numbers cover 0 to 7 once each, so no Option3 entry
// stays null for the connect loop.
const ImageFrame kImageFrames[3] = {
    {"バックライトOFF時の画像：", {10, 56, 261, 59}, 7, 6, {15, 15, 68, 13}, {109, 15, 104, 13}, {7, 32, 215, 19},
     {227, 31, 28, 20}},
    {"ON1の画像：", {10, 121, 261, 63}, 3, 2, {16, 18, 52, 13}, {110, 18, 104, 13}, {7, 34, 217, 19},
     {228, 33, 28, 20}},
    {"ON2の画像：", {10, 192, 262, 60}, 4, 5, {17, 16, 52, 13}, {110, 15, 125, 13}, {7, 32, 216, 19},
     {227, 32, 28, 20}},
};
} // namespace

void frmOption::buildPanelPage()
{
    QWidget* page = Frame1[1];

    Frame3 = frame(page, name("Frame3"), "", {9, 20, 233, 259});
    Label15 = label(Frame3, name("Label15"),
                    "※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。",
                    {7, 20, 217, 38});
    Label4[1] = label(Frame3, name("Label4", 1), "整理券番号のバックライトカラー(文字色)", {10, 66, 210, 17});
    Label4[2] = label(Frame3, name("Label4", 2), "OFF：", {17, 84, 32, 17});
    Label4[3] = label(Frame3, name("Label4", 3), "ON1：", {83, 85, 32, 17});
    Label4[4] = label(Frame3, name("Label4", 4), "ON2：", {154, 85, 32, 17});
    // The order fixes the meaning of Command5's index, which SetProp looks up by backlight state.
    const char* const states[3] = {"OFF", "ON1", "ON2"};
    const int xs[3] = {11, 81, 150};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        // The greens of the model defaults are given at start-up; until then a plain face.
        Command5[k] = colourButton(Frame3, name("Command5", i), QString::fromLatin1(states[i]), {xs[i], 97, 64, 18},
                                   0xC0C0C0);
        connect(Command5[k], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    }
    Label4[5] = label(Frame3, name("Label4", 5), "整理券番号表示設定", {7, 123, 131, 15});
    Combo2 = combo(Frame3, name("Combo2"), QStringLiteral("整理券番号表示設定"), {9, 142, 218, 20});
    Check2 = check(Frame3, name("Check2"), "数字が1桁の番号は頭に0を付け足す", {11, 178, 214, 14});

    // The check box stands on the frame's top edge, as its caption.
    Check1 = check(page, name("Check1"), "整理券番号自動表示機能を使用", {19, 21, 189, 14});
    // The box lies at y 21 across the frame's top edge at y 20, so it fills its own background to
    // cover the line. Its parent is the page and not Frame3: inside the frame, unchecking it would
    // disable the box itself and it could not be checked again.
    Check1->setBackgroundRole(QPalette::Window);
    Check1->setAutoFillBackground(true);
    // Checked before the signal is connected, so Check1_Click does not run yet; the call at the
    // end of this function sets the first state.
    Check1->setChecked(true);
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });

    Frame4 = frame(page, name("Frame4"), "本体パネル", {248, 19, 279, 260});
    Option3[0] = option(Frame4, name("Option3", 0), "内蔵しているパネルを自動で割り当てる", {14, 15, 228, 13});
    Option3[1] = option(Frame4, name("Option3", 1), "個別に設定する", {14, 34, 104, 13});
    for (int k = 0; k < 3; ++k) {
        const ImageFrame& f = kImageFrames[k];
        const auto i = static_cast<size_t>(k);
        Frame6[i] = frame(Frame4, name("Frame6", k), f.caption, f.frame);
        Option3[static_cast<size_t>(f.builtIn)] = option(Frame6[i], name("Option3", f.builtIn), "内蔵", f.builtInBox);
        Option3[static_cast<size_t>(f.user)] =
            option(Frame6[i], name("Option3", f.user), "ユーザーパネル", f.userBox);
        // Every backlight state starts with the built-in image. This shows only once "個別に設定する" is
        // selected, since the frames are hidden until then.
        Option3[static_cast<size_t>(f.builtIn)]->setChecked(true);
        txtSelectPanel[i] = textBox(Frame6[i], name("txtSelectPanel", k), QString::fromUtf8(f.caption), f.text);
        Command6[i] = button(Frame6[i], name("Command6", k), "...", f.button);
        connect(Command6[i], &QPushButton::clicked, this, [this, k] { Command6_Click(k); });
    }
    Option3[0]->setChecked(true);
    // Each frame's two buttons are a group of their own; selecting in one never changes another.
    groupOptions(this, {Option3[0], Option3[1]});
    groupOptions(this, {Option3[7], Option3[6]});
    groupOptions(this, {Option3[3], Option3[2]});
    groupOptions(this, {Option3[4], Option3[5]});
    // Connected last, after the starting choices are made and all three Frame6 entries exist,
    // because Option3_Click goes through all of them.
    for (int i = 0; i < 8; ++i)
        connect(Option3[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i] { Option3_Click(i); });

    Label12 = platform::makeControl<QLabel>(page, name("Label12"), QStringLiteral("Label12"), {28, 287, 336, 13});
    platform::setBackColor(Label12, 0x00FFFF);
    Label5[1] = label(page, name("Label5", 1),
                      "※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出た部分（右・下）"
                      "が切り取られます。逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。",
                      {18, 288, 498, 35});

    // The starting checks were made without handlers attached, so both rules are applied once by
    // hand: the label settings come up enabled and the three image frames hidden.
    Check1_Click();
    Option3_Click(0);
}

// Disabling the frame disables every control inside it, yet their values stay: SetProp still reads
// the colours and the style while the labels are switched off.
void frmOption::Check1_Click() { Frame3->setEnabled(Check1->isChecked()); }

// Runs for all eight buttons, and twice when a selection moves, once for the button left and once
// for the one chosen. It therefore ignores the index and reads Option3[0] afresh, so repeated
// calls give the same result, and a change inside an image frame alters nothing here.
void frmOption::Option3_Click(int /*index*/)
{
    const bool individual = !Option3[0]->isChecked();
    for (platform::Frame* f : Frame6) {
        f->setEnabled(individual);
        f->setVisible(individual);
    }
}

// Index 0 to 2 stands for OFF, ON1 and ON2. On OK the labels take only the colour of the selected
// backlight state, so a colour picked for another state does not show at once.
void frmOption::Command5_Click(int index)
{
    if (index >= 0 && index < 3)
        GetBtnColor(Command5[static_cast<size_t>(index)]);
}

void frmOption::Command6_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    // The filter is pairs of description and pattern separated by null characters. The s suffix
    // keeps them: built from a plain literal, the string would end at the first null, after
    // "ビットマップ(*.bmp)", and lose every pattern.
    const std::string path =
        chooseFile("ビットマップ(*.bmp)\0*.bmp\0GIF画像(*.gif)\0*.gif\0JPEG画像(*.jpg)\0*.jpg\0\0"s, "パネル画像の選択");
    // A cancelled chooser returns an empty path, and the file name already entered is kept.
    // Choosing a file does not select the frame's user panel button; that remains a separate
    // choice.
    if (!path.empty())
        txtSelectPanel[static_cast<size_t>(index)]->setText(QString::fromStdString(path));
}
