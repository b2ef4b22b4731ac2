// The announcement group's states on the control panel: no engine, engine without a tape,
// engine and a failed load, and through display erase; and how each state looks.
#include "tests/sound/TapeFixture.h"

#include "platform/qt/Controls.h"
#include "platform/files/FileStore.h"
#include "reslib/Dialogs.h"
#include "tests/support/CaptionInk.h"

#include <QApplication>
#include <QPushButton>

#include <filesystem>

using testing_support::buttonInk;
using testing_support::captionInk;
using testing_support::drawnIn;
using testing_support::TapeTest;

namespace {

// The group and its buttons are kept apart because a failed load switches off the group but leaves
// the buttons' own state on.
struct GroupState {
    QString caption;
    bool group;
    bool buttons; // all four alike
};

// Reads the state from the widgets. isEnabledTo() asks for the button's state up to the group;
// isEnabled() would be false for a button in a disabled group and hide the difference. One value
// can stand for the four buttons because the checks here require them to agree.
GroupState stateOf(frmCtl& ctl)
{
    // A button's own state, whatever the group's.
    const bool next = ctl.cmdTapeNext->isEnabledTo(ctl.grpQ_Tape);
    EXPECT_EQ(ctl.cmdTapeBack->isEnabledTo(ctl.grpQ_Tape), next);
    EXPECT_EQ(ctl.cmdTapeStop->isEnabledTo(ctl.grpQ_Tape), next);
    EXPECT_EQ(ctl.cmdTapeSet->isEnabledTo(ctl.grpQ_Tape), next);
    EXPECT_EQ(ctl.grpQ_Tape->accessibleName(), ctl.grpQ_Tape->caption());
    return {ctl.grpQ_Tape->caption(), ctl.grpQ_Tape->isEnabled(), next};
}

// What the user sees of the states: each caption in its own colour while its control works,
// in the disabled grey while it does not (a button inside a disabled group does not).
void expectLook(frmCtl& ctl)
{
    const QColor grey(0x80, 0x80, 0x80); // every disabled caption's
    platform::Frame* g = ctl.grpQ_Tape;
    const QFontMetrics fm(g->font());
    const QRect caption(8, 1, fm.horizontalAdvance(g->caption()), fm.height() - 2);
    const QColor yellow(255, 255, 0);
    // Disabled, the caption is etched: grey over a light shadow, legible on the grey frame.
    const QColor light = g->palette().color(QPalette::Disabled, QPalette::Light);
    // One pixel wider and lower than the caption, to take in the shadow.
    const QRect shadowed = caption.adjusted(0, 0, 1, 1);
    // The wanted colour and the colour of the other state change places with the group's state.
    // The shadow's colour is named only while the group is disabled.
    EXPECT_TRUE(drawnIn(captionInk(g, shadowed, g->isEnabled() ? QColor() : light), g->isEnabled() ? yellow : grey,
                        g->isEnabled() ? grey : yellow))
        << "group caption";
    // Checked both ways: a disabled caption must have the shadow, and an enabled one must not.
    EXPECT_EQ(testing_support::pixelsNear(g, shadowed, light) > 20, !g->isEnabled()) << "the caption's light shadow";
    const QColor plain = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    const std::pair<QPushButton*, QColor> buttons[] = {
        {ctl.cmdTapeBack, Qt::black}, {ctl.cmdTapeNext, Qt::black}, {ctl.cmdTapeStop, plain}, {ctl.cmdTapeSet, plain}};
    // Here isEnabled() is right, since it counts the group too: a button whose own state is on
    // must still look grey inside a disabled group.
    for (const auto& [b, own] : buttons)
        EXPECT_TRUE(drawnIn(buttonInk(b), b->isEnabled() ? own : grey, b->isEnabled() ? grey : own))
            << b->objectName().toStdString();
}

// Checks the state first and the drawing after it, so a step fails if the flags are right but the
// colours are not. `when` names the step in the failure text.
void expectState(frmCtl& ctl, const char* caption, bool group, bool buttons, const char* when)
{
    SCOPED_TRACE(when);
    const GroupState s = stateOf(ctl);
    EXPECT_EQ(s.caption, QString::fromUtf8(caption));
    EXPECT_EQ(s.group, group);
    EXPECT_EQ(s.buttons, buttons);
    expectLook(ctl);
}

} // namespace

TEST_F(TapeTest, GroupStatesWithAnEngine)
{
    expectState(ctl(), "音合使用不可", false, false, "before the load handler");
    start();
    EXPECT_TRUE(mdlQ_Tape::SpeechAvailable());
    // The engine alone switches the group on; the buttons wait for the first tape.
    expectState(ctl(), "音合使用可", true, false, "engine, no tape yet");
    setRouteWithTape("一,0,0\r\n");
    expectState(ctl(), "音合使用可", true, true, "engine and tape");

    // From here on a failed load switches off the group only. The buttons keep the state that the
    // good tape gave them.
    dir.write("12tp.csv", "");
    setRoute("12", 1, testing_support::fareRoute(10));
    expectState(ctl(), "音合使用可", false, true, "an empty file");
    // The first click erases the display and the second restores it. Restoring switches the group
    // on again, even though the last load failed.
    ctl().Check1->click();
    ctl().Check1->click();
    expectState(ctl(), "音合使用可", true, true, "restored from erase");

    // The folder has no 7tp.csv, so this load fails for want of a file, with the same result as
    // the empty one.
    setRoute("7", 1, testing_support::fareRoute(10));
    expectState(ctl(), "音合使用可", false, true, "no file for the route");
    setRouteWithTape("一,0,0\r\n");
    expectState(ctl(), "音合使用可", true, true, "a later good file");
    ctl().Check1->click();
    expectState(ctl(), "音合使用可", false, true, "erased");
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TapeTest, WithoutAnEngineTheGroupStaysOffForTheRun)
{
    // Set before start(), because the load handler is what tries the engine.
    speech.script->starts = false;
    start();
    EXPECT_FALSE(mdlQ_Tape::SpeechAvailable());
    expectState(ctl(), "音合使用不可", false, false, "no engine");
    setRouteWithTape("一,1,0\r\n");
    expectState(ctl(), "音合使用不可", false, false, "a tape loaded");
    // Without an engine the tape is read all the same, but neither the load nor a restore from
    // erase turns the group on.
    EXPECT_EQ(mdlQ_Tape::GetTapeCount(), 1) << "the file is still read";
    ctl().Check1->click();
    ctl().Check1->click();
    expectState(ctl(), "音合使用不可", false, false, "restored from erase");
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TapeTest, OnTheOnePlatformWithoutSpeechNothingIsRead)
{
    // The name has to be replaced before start(), so that the load handler already sees it.
    const platform::Override vista(reslib::dialogs().osInfo, [] { return std::string("Windows Vista"); });
    start();
    EXPECT_FALSE(mdlQ_Tape::SpeechAvailable());
    expectState(ctl(), "音合使用不可", false, false, "on that platform");
    mixer.calls.clear();
    setRouteWithTape("一,0,0\r\n二,0,0\r\n");
    // Two entries were written and none is counted: here the file is not read, unlike on a system
    // whose engine merely fails to start.
    EXPECT_EQ(mdlQ_Tape::GetTapeCount(), 0);
    EXPECT_EQ(std::count_if(mixer.calls.begin(), mixer.calls.end(),
                            [](const std::string& c) { return c.rfind("speech", 0) == 0; }),
              0);
}

TEST(OsInfo, NamesThisPlatformFromItsReleaseFile)
{
    // The real name depends on the machine, so it is checked loosely; the exact reading is left to
    // the cases below.
    const std::string name = reslib::GetOsInfo();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name, "Windows Vista");
    // PRETTY_NAME wins over NAME, and NAME serves when it stands alone. Quotes of either kind are
    // removed, an escaped quote inside stays as a plain one, and a file with neither key gives an
    // empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Fedora\n", "Fedora"},
        {"PRETTY_NAME='Single quoted'\n", "Single quoted"},
        {"PRETTY_NAME=\"A \\\"quoted\\\" name\"\n", "A \"quoted\" name"},
        {"ID=x\n", ""},
    };
    for (const auto& [text, pretty] : cases)
        EXPECT_EQ(reslib::osPrettyName(text), pretty) << text;
}

TEST(VoiceSettingsFile, LiesBesideTheSettingsFile)
{
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.file("bin"));
    {
        // The braces end this replacement before the next one is made.
        const platform::Override exe(platform::services().exePath, dir.file("bin/TVN-30"));
        EXPECT_EQ(mdlQ_Tape::VoiceSettingsFile(), dir.file("bin/TVN-30-voice.ini"));
    }
    // A file where the executable's folder should be: nothing can be written beside it.
    const std::string notAFolder = dir.write("installed", "");
    // The executable's folder is now "installed", an ordinary file, so the settings must go to the
    // user's configuration folder instead.
    const platform::Override exe(platform::services().exePath, notAFolder + "/TVN-30");
    const std::string config = platform::userConfigHome();
    // Stops here on an empty string, since back() below needs at least one character.
    ASSERT_FALSE(config.empty());
    EXPECT_EQ(mdlQ_Tape::VoiceSettingsFile(), config + (config.back() == '/' ? "" : "/") + "TVN-30/TVN-30-voice.ini");
}
