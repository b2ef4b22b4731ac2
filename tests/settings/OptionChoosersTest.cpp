// The colour, file and date choosers of pages 1 to 5 through the companion library's seams:
// what they are asked, what a choice changes, and that a cancel changes nothing.
#include "platform/qt/Controls.h"
#include "reslib/FileFilter.h"
#include "tests/settings/OptionFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>

namespace {
// What one call of the colour chooser received. The block is kept as a pointer so that a test can
// tell the shared custom colours from a copy of them.
struct ColourCall {
    QWidget* owner = nullptr;
    uint32_t start = 0;
    reslib::CustColorBlock* block = nullptr;
};

// A colour chooser double: records the call; a choice sets the colour and custom colour 0.
platform::Override<reslib::ColorDialogFn> fakeColourChooser(std::vector<ColourCall>& calls, int result, uint32_t choice)
{
    // The caller must keep the returned override in a variable, since the double is in place only
    // while that object lives. calls is held by reference and has to outlive it, so the tests
    // declare it first.
    return {reslib::dialogs().color, [&calls, result, choice](QWidget* owner, uint32_t& colour,
                                                              reslib::CustColorBlock& block) {
        calls.push_back({owner, colour, &block});
        // A result of 0 plays a cancel: neither the colour nor the custom colours are touched.
        if (result != 0) {
            colour = choice;
            block[0] = 0x0000AA;
        }
        return result;
    }};
}

TEST_F(OptionDialogTest, EveryColourButtonStartsTheChooserFromItsColour)
{
    const char* const buttons[] = {"Command5(0)", "Command5(1)", "Command5(2)", "Command8(0)", "Command8(1)",
                                   "Command8(2)", "Command9(0)", "Command9(1)", "Command9(2)"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        std::vector<ColourCall> calls;
        const auto chooser = fakeColourChooser(calls, 1, 0x123456);
        auto* b = ctl<platform::ColourButton>(name);
        // Read before the click, because the chooser must be given the button's own colour at that
        // moment as its start.
        const uint32_t before = b->colour();
        b->click();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].owner, dlg);
        EXPECT_EQ(calls[0].start, before);
        // The address is compared, not the contents: the chooser works on the shared block itself,
        // so a custom colour set there is seen by whatever reads CustColors() afterwards.
        EXPECT_EQ(calls[0].block, &mdlIniIoEx::CustColors());
        EXPECT_EQ(b->colour(), 0x123456u);
        EXPECT_EQ(mdlIniIoEx::CustColors()[0], 0x0000AAu);
    }
}

TEST_F(OptionDialogTest, ACancelledColourChooserChangesNothing)
{
    std::vector<ColourCall> calls;
    const auto chooser = fakeColourChooser(calls, 0, 0x123456);
    // Gives the block a recognisable entry before the copy is taken, so the comparison at the end
    // covers more than the entry the double writes on a choice.
    mdlIniIoEx::CustColors()[16] = 7;
    const reslib::CustColorBlock block = mdlIniIoEx::CustColors();
    for (const char* name : {"Command5(1)", "Command8(2)", "Command9(0)"}) {
        auto* b = ctl<platform::ColourButton>(name);
        const uint32_t before = b->colour();
        b->click();
        EXPECT_EQ(b->colour(), before) << name;
    }
    // Proves that all three clicks did reach the chooser, so the unchanged colours come from the
    // cancel and not from buttons that did nothing.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(mdlIniIoEx::CustColors(), block);
    EXPECT_EQ(dlg->Q_Degit1->DegitForeColor(), 0x72D2F8u);
}

TEST_F(OptionDialogTest, ADigitColourReachesThePreviewAtOnce)
{
    std::vector<ColourCall> calls;
    const auto chooser = fakeColourChooser(calls, 1, 0x0000FF);
    // Command8[1] sets the preview's base digit colour; the background and the lit digit colour
    // keep their values.
    dlg->Command8[1]->click();
    EXPECT_EQ(dlg->Q_Degit1->BackColor(), 0x808080u);
    EXPECT_EQ(dlg->Q_Degit1->BaseForeColor(), 0x0000FFu);
    EXPECT_EQ(dlg->Q_Degit1->DegitForeColor(), 0x72D2F8u);
}

// What one call of the file chooser received. The filter is stored as parsed pairs, so the test
// compares descriptions and patterns and not the separators of the raw string.
struct FileCall {
    QWidget* owner;
    int flags;
    std::vector<reslib::FileFilterPair> filter;
    std::string initial;
    std::string title;
};

TEST_F(OptionDialogTest, FileButtonsAskWithTheirFilterAndTitleAndTakeAChoice)
{
    const std::vector<reslib::FileFilterPair> images = {
        {"ビットマップ(*.bmp)", "*.bmp"}, {"GIF画像(*.gif)", "*.gif"}, {"JPEG画像(*.jpg)", "*.jpg"}};
    const std::vector<reslib::FileFilterPair> sounds = {
        {"Waveサウンド(*.wav)", "*.wav"}, {"MP3サウンド(*.mp3)", "*.mp3"}, {"MIDIシーケンス(*.mid)", "*.mid"}};
    struct Case {
        const char* button;
        const char* text;
        const std::vector<reslib::FileFilterPair>* filter;
        const char* title;
    };
    // Each button fills the text field with its own index, so Command6(2) writes
    // txtSelectPanel(2). Panel buttons ask for images, sound buttons for sounds.
    const Case cases[] = {
        {"Command6(0)", "txtSelectPanel(0)", &images, "パネル画像の選択"},
        {"Command6(2)", "txtSelectPanel(2)", &images, "パネル画像の選択"},
        {"cmdSelectSound(0)", "txtSelectSound(0)", &sounds, "サウンドの選択"},
        {"cmdSelectSound(1)", "txtSelectSound(1)", &sounds, "サウンドの選択"},
        {"cmdSelectSound(3)", "txtSelectSound(3)", &sounds, "サウンドの選択"},
        {"cmdSelectSound(7)", "txtSelectSound(7)", &sounds, "サウンドの選択"},
        {"cmdSelectSound(10)", "txtSelectSound(10)", &sounds, "サウンドの選択"},
    };
    // click() does nothing on a disabled button, so without this step the Command6 cases would
    // record no call.
    dlg->Option3[1]->click(); // the image frames are usable
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<FileCall> calls;
        // The name has Japanese characters and an upper-case extension, and it must reach the
        // field unchanged, even in the image cases whose filter it does not match.
        std::string answer = "/home/user/選んだ.WAV";
        // Captures answer and calls by reference, so clearing answer below turns the same double
        // into a cancelled chooser.
        const platform::Override chooser(reslib::dialogs().file, [&](QWidget* owner, int flags, const std::string& filter,
                                                                     const std::string& initial, const std::string& title) {
            calls.push_back({owner, flags, reslib::parseFileFilter(filter), initial, title});
            return answer;
        });
        ctl<QAbstractButton>(c.button)->click();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].owner, dlg);
        EXPECT_EQ(calls[0].flags, 0);
        EXPECT_EQ(calls[0].filter, *c.filter);
        EXPECT_EQ(calls[0].initial, "");
        EXPECT_EQ(calls[0].title, c.title);
        EXPECT_EQ(ctl<QLineEdit>(c.text)->text(), QString::fromStdString(answer));

        // Cancelled: the name stays.
        answer.clear();
        // The empty answer must not be written to the field, which would wipe the earlier choice.
        ctl<QAbstractButton>(c.button)->click();
        EXPECT_EQ(ctl<QLineEdit>(c.text)->text(), QStringLiteral("/home/user/選んだ.WAV"));
    }
}

TEST_F(OptionDialogTest, DatePickerWritesTheChosenDateAndACancelKeepsIt)
{
    dlg->chkUseSeiriPrev->click();
    // result is read by reference at each call: the first click is answered with a choice, the
    // second with a cancel.
    int calls = 0;
    bool zeroed = true;
    int result = 1;
    const platform::Override picker(reslib::dialogs().date, [&](QWidget* owner, reslib::DateRecord& d) {
        ++calls;
        EXPECT_EQ(owner, dlg);
        const reslib::DateRecord zero{};
        // Checks the whole record as it arrives, over both calls. The double fills it in each
        // time, so a record kept from the first call would still hold 2025 at the second and fail
        // here.
        zeroed = zeroed && std::memcmp(&d, &zero, sizeof d) == 0;
        d.wYear = 2025;
        d.wMonth = 11;
        d.wDay = 9;
        return result;
    });
    ctl<QAbstractButton>("Command7")->click();
    // Month and day are padded to two digits, so day 9 is shown as 09.
    EXPECT_EQ(ctl<QLabel>("Label10")->text(), QStringLiteral("2025/11/09"));

    result = 0; // cancelled (whatever the record holds)
    ctl<QAbstractButton>("Command7")->click();
    EXPECT_EQ(ctl<QLabel>("Label10")->text(), QStringLiteral("2025/11/09"));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(zeroed);
}

TEST_F(OptionDialogTest, ClearButtonEmptiesThePluginPathPropertiesAndNotes)
{
    // All three fields are filled before the click, so finding them empty afterwards is the work
    // of Command11 and not their starting state.
    dlg->chkUseSeiriPrev->click();
    dlg->txtSeiriPlgDir->setText(QStringLiteral("/plugins/bus.4SP"));
    dlg->List1->addItem(QStringLiteral("日付の印字 ---> 可能"));
    dlg->txtPlginComment->setPlainText(QStringLiteral("notes"));
    ctl<QAbstractButton>("Command11")->click();
    EXPECT_TRUE(dlg->txtSeiriPlgDir->text().isEmpty());
    EXPECT_EQ(dlg->List1->count(), 0);
    EXPECT_TRUE(dlg->txtPlginComment->toPlainText().isEmpty());
}
} // namespace
