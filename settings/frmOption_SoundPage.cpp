// Page 4: the sound files played at route setting, at reset, on a data step and before an
// announcement, and how they are played. Two sub-pages share one place, chosen by Option5.
#include "settings/frmOption.h"

#include "platform/qt/Controls.h"
#include "settings/OptionControls.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace std::string_literals;

// Builds the shared part first, then the sub-pages, then the connections. buildSoundSubPages needs
// both Frame2 frames as parents, and the connecting loop needs the buttons that it creates.
void frmOption::buildSoundPage()
{
    QWidget* page = Frame1[4];

    Label1[0] = label(page, name("Label1", 0), "系統設定時のサウンド：", {15, 21, 121, 18});
    txtSelectSound[0] = textBox(page, name("txtSelectSound", 0), QStringLiteral("系統設定時のサウンド"), {138, 19, 359, 19});
    cmdSelectSound[0] = button(page, name("cmdSelectSound", 0), "...", {500, 18, 29, 22});
    Label1[1] = label(page, name("Label1", 1), "リセット時のサウンド：", {17, 48, 121, 18});
    txtSelectSound[1] = textBox(page, name("txtSelectSound", 1), QStringLiteral("リセット時のサウンド"), {138, 45, 359, 19});
    cmdSelectSound[1] = button(page, name("cmdSelectSound", 1), "...", {500, 44, 29, 22});

    soundPageGroup_ = new QButtonGroup(this);
    soundPageGroup_->setExclusive(true);
    const char* const selectors[2] = {"放送前のサウンド...", "送り・戻し時のサウンド..."};
    // The selectors stand in reverse order of their indexes: number 1, the step sound, is on the
    // left at x 14, and number 0 is on the right at 191.
    const int xs[2] = {191, 14};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        const QString caption = QString::fromUtf8(selectors[i]);
        Option5[k] = platform::makeControl<platform::SelectorButton>(page, name("Option5", i), caption, {xs[i], 72, 177, 25},
                                                                      caption);
        soundPageGroup_->addButton(Option5[k], i);
        connect(Option5[k], &QPushButton::clicked, this, [this, i] { Option5_Click(i); });
    }

    Frame2[0] = frame(page, name("Frame2", 0),
                      "放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。",
                      {12, 102, 515, 195});
    // Has the same box as Frame2[0], so the two cover each other and showInFront decides which is
    // seen.
    Frame2[1] = frame(page, name("Frame2", 1), "送り・戻し時のサウンド", {12, 102, 515, 195});
    buildSoundSubPages();

    Label1[7] = label(page, name("Label1", 7),
                      "「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめご了承ください。",
                      {17, 300, 416, 30});

    // Covers the buttons of both sub-pages as well as 0 and 1 above, so it must come after
    // buildSoundSubPages.
    for (int i = 0; i < 11; ++i) {
        QPushButton* b = cmdSelectSound[static_cast<size_t>(i)];
        if (b != nullptr) // the numbering has no 2
            connect(b, &QPushButton::clicked, this, [this, i] { cmdSelectSound_Click(i); });
    }

    // The step-sound sub-page is in front at first.
    Option5[1]->setChecked(true);
    // setChecked does not emit clicked, so Option5_Click has not run and the frame is brought
    // forward here.
    showInFront(Frame2, 1);
}

void frmOption::Option5_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    // A user's click has already checked the button; this keeps selector and frame in step when
    // the method is called directly. It emits no clicked signal, so it does not call itself again.
    Option5[static_cast<size_t>(index)]->setChecked(true);
    showInFront(Frame2, static_cast<size_t>(index));
}

void frmOption::cmdSelectSound_Click(int index)
{
    // The null test covers index 2, which lies within the range but has no text box.
    if (index < 0 || index > 10 || txtSelectSound[static_cast<size_t>(index)] == nullptr)
        return;
    // The s suffix keeps the embedded NULs that part the filter's labels from its patterns.
    const std::string path = chooseFile(
        "Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0MIDIシーケンス(*.mid)\0*.mid\0\0"s, "サウンドの選択");
    if (!path.empty())
        txtSelectSound[static_cast<size_t>(index)]->setText(QString::fromStdString(path));
}
