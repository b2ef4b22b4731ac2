/*
 * Drives the route dialog through its real widgets and checks what lands in app.data() and which
 * messages appear. A route and start section come from one of two panels, the digit lists or the
 * keypad, and that panel's reset button (Command1[0] or Command1[1]) loads the matching .hy3 file
 * from a temporary folder. Messages and sounds go to fakes, so the tests read them back instead of
 * meeting a dialog box or a device.
 */
#include "app/AppWindows.h"
#include "platform/qt/Controls.h"
#include "route/DataIo.h"
#include "route/FareFile.h"
#include "route/frmCtl.h"
#include "settings/frmOption.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FakeSoundMixer.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::FakeServices;
using testing_support::TempDir;

namespace {

std::vector<FareRow> rows(int n)
{
    // Row i gets ticket number i + 1, so the rows are numbered from 1 like the sections.
    std::vector<FareRow> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        v[static_cast<size_t>(i)].StopName = "停" + std::to_string(i + 1);
        v[static_cast<size_t>(i)].TicketNumber = static_cast<int16_t>(i + 1);
    }
    return v;
}

// Members are built in declaration order: the executable path and the fakes are in place before
// AppWindows starts, and the folder exists before the constructor body hands its path to the
// options.
class RouteSetting : public ::testing::Test {
protected:
    RouteSetting()
    {
        app.option().Text2[0]->setText(QString::fromStdString(dir.path())); // no trailing "/"
    }

    void selectDigits(const std::vector<QListWidget*>& lists, const std::string& digits)
    {
        // Character i goes to list i, and a space leaves that list without a selection. "   12"
        // therefore selects row 1 in the fourth list and row 2 in the fifth; digits beyond the
        // last list are dropped.
        for (size_t i = 0; i < digits.size() && i < lists.size(); ++i)
            if (digits[i] != ' ')
                lists[i]->setCurrentRow(digits[i] - '0');
    }
    void pressKeys(std::initializer_list<int> keys)
    {
        // Keys 1 to 9 type their own digit. Key 10 empties the route field and directs typing
        // there; key 11 does the same for the section field.
        for (int k : keys) ctl().CommandButton1[static_cast<size_t>(k)]->click();
    }
    frmCtl& ctl() { return app.ctl(); }
    std::vector<QListWidget*> routeLists() { return {ctl().List2.begin(), ctl().List2.end()}; }
    std::vector<QListWidget*> sectionLists() { return {ctl().List3.begin(), ctl().List3.end()}; }
    // Guards back(), which must not be called on an empty vector, so it can be used in failure
    // output when nothing was shown.
    std::string lastMessage() { return fakes.messages.shown.empty() ? "" : fakes.messages.shown.back().text; }

    // The message titles and the sound alias expected below begin with the last part of this path.
    platform::Override<std::string> exe_{platform::services().exePath, "/opt/board/TVN-30"};
    FakeServices fakes;
    TempDir dir;
    AppWindows app;
};

} // namespace

TEST_F(RouteSetting, ListsGiveRouteSectionAndFile)
{
    writeFareFile(dir.file("12.hy3"), rows(10));
    // The three unselected lists add nothing, so the route text is "12" and not "00012".
    selectDigits(routeLists(), "   12");
    selectDigits(sectionLists(), "003");
    ctl().Command1[0]->click();
    EXPECT_TRUE(fakes.messages.shown.empty()) << lastMessage();
    EXPECT_EQ(app.data().RouteText, "12");
    EXPECT_EQ(app.data().StartSection, 3);
    EXPECT_EQ(app.data().RowCount, 10);
    EXPECT_EQ(app.data().CurrentRow, 3);
}

TEST_F(RouteSetting, TheFareFileIsFoundWhateverTheCaseOfItsName)
{
    writeFareFile(dir.file("12.HY3"), rows(10));
    selectDigits(routeLists(), "   12");
    ctl().Command1[0]->click();
    EXPECT_TRUE(fakes.messages.shown.empty()) << lastMessage();
    EXPECT_EQ(app.data().RowCount, 10);
}

TEST_F(RouteSetting, NothingSelectedLooksFor0Hy3AtSection1)
{
    writeFareFile(dir.file("0.hy3"), rows(3));
    ctl().Command1[0]->click();
    EXPECT_TRUE(fakes.messages.shown.empty()) << lastMessage();
    // The route text stays empty although the load looks for route number 0.
    EXPECT_EQ(app.data().RouteText, "");
    EXPECT_EQ(app.data().StartSection, 1);
    EXPECT_EQ(app.data().RowCount, 3);
}

TEST_F(RouteSetting, SectionDigitsAreClamped)
{
    writeFareFile(dir.file("7.hy3"), rows(5));
    // Selected zeros are kept in the route text, yet the file name uses the number: "00007" opens
    // 7.hy3.
    selectDigits(routeLists(), "00007");
    selectDigits(sectionLists(), "999");
    ctl().Command1[0]->click();
    EXPECT_EQ(app.data().RouteText, "00007");
    // 999 is cut to 300 with one message; 000 is raised to 1 further down.
    EXPECT_EQ(app.data().StartSection, 300);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(lastMessage(), kMsgSectionTooLarge);
    EXPECT_EQ(fakes.messages.shown.back().title, "TVN-30");
    EXPECT_EQ(fakes.messages.shown.back().buttons, platform::MsgButtons::Ok);
    selectDigits(sectionLists(), "000");
    ctl().Command1[0]->click();
    EXPECT_EQ(app.data().StartSection, 1);
    EXPECT_EQ(app.data().RowCount, 5);
}

TEST_F(RouteSetting, KeypadFillsSectionUntilRouteKeyIsPressed)
{
    pressKeys({1, 2});
    EXPECT_EQ(ctl().Label2[2]->text(), "12");
    EXPECT_EQ(ctl().Label2[0]->text(), "");
    // Six digits follow the route key, but the field holds five, so the 6 is dropped.
    pressKeys({10, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(ctl().Label2[0]->text(), "12345");
    pressKeys({11});
    EXPECT_EQ(ctl().Label2[2]->text(), "");
    EXPECT_EQ(ctl().Label2[0]->text(), "12345");
    // The section field holds three digits, so the fourth 9 is dropped.
    pressKeys({9, 9, 9, 9});
    EXPECT_EQ(ctl().Label2[2]->text(), "999");
}

TEST_F(RouteSetting, EachPanelsResetReadsOnlyItsOwnEntries)
{
    writeFareFile(dir.file("12.hy3"), rows(6));
    writeFareFile(dir.file("34.hy3"), rows(8));
    selectDigits(routeLists(), "   12");
    // Types route 34, switches back with key 11 and types section 2, while the lists still hold
    // route 12 and no section.
    pressKeys({10, 3, 4, 11, 2});
    ctl().Command1[1]->click();
    EXPECT_EQ(app.data().RouteText, "34");
    EXPECT_EQ(app.data().StartSection, 2);
    EXPECT_EQ(app.data().RowCount, 8);
    ctl().Command1[0]->click();
    EXPECT_EQ(app.data().RouteText, "12");
    EXPECT_EQ(app.data().StartSection, 1);
    EXPECT_EQ(app.data().RowCount, 6);
    EXPECT_EQ(ctl().Label2[0]->text(), "34"); // a reset never clears the keypad fields
}

TEST_F(RouteSetting, LoadErrorsAreShownAndKeepThePreviousRoute)
{
    writeFareFile(dir.file("5.hy3"), rows(4));
    // The explicit lengths matter: built from a plain literal, the string would end at its first
    // zero byte, leaving this file empty and the one for route 8 a single byte long.
    dir.write("6.hy3", std::string("\x00\x00", 2));
    dir.write("7.hy3", "");
    dir.write("8.hy3", std::string("\x03\x00\x10", 3));
    pressKeys({10, 5});
    ctl().Command1[1]->click();
    // The four rows of route 5 are the state that each failing load below has to leave alone;
    // without them an unchanged count would prove nothing.
    ASSERT_EQ(app.data().RowCount, 4);

    struct Case { int key; std::string message; };
    const Case cases[] = {{9, "指定した系統のデータがありません..."},
                          {6, kMsgNoRows},
                          {7, kMsgNoRows},
                          {8, "ファイルにこれ以上データがありません。"}};
    for (const Case& c : cases) {
        // Emptied for each case so that the count of one message belongs to this load alone.
        fakes.messages.shown.clear();
        pressKeys({10, c.key});
        ctl().Command1[1]->click();
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.key;
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(fakes.messages.shown.back().title, "TVN-30");
        EXPECT_EQ(app.data().RouteText, std::to_string(c.key)); // the entry is kept all the same
        EXPECT_EQ(app.data().RowCount, 4);
    }
}

TEST_F(RouteSetting, DoubleClickSendsThatPanelBehind)
{
    // Qt keeps child widgets in stacking order, with a raised widget last, so the larger index is
    // the panel in front.
    auto stackIndex = [this](int i) { return ctl().children().indexOf(static_cast<QObject*>(ctl().Frame1[static_cast<size_t>(i)])); };
    EXPECT_GT(stackIndex(0), stackIndex(1)); // the lists are in front at start
    ctl().Frame1_DblClick(0);
    EXPECT_EQ(ctl().BackPanel, 0);
    EXPECT_GT(stackIndex(1), stackIndex(0));
    ctl().Frame1_DblClick(1);
    EXPECT_EQ(ctl().BackPanel, 1);
    EXPECT_GT(stackIndex(0), stackIndex(1));
    // An index that is neither panel leaves BackPanel as it was.
    ctl().Frame1_DblClick(2);
    EXPECT_EQ(ctl().BackPanel, 1);
}

TEST_F(RouteSetting, KeysListsAndResetPlayTheirSoundsOnS1)
{
    testing_support::FakeSoundMixer mixer;
    const std::string setSound = dir.write("set.wav", "x"), keySound = dir.write("key.mp3", "x");
    app.option().txtSelectSound[0]->setText(QString::fromStdString(setSound));
    app.option().txtSelectSound[1]->setText(QString::fromStdString(keySound));
    // Collects the open commands sent since the last check and then empties the log, so each
    // expectation sees just the sounds of the step before it.
    auto opened = [&mixer] {
        std::vector<std::string> v;
        for (const std::string& c : mixer.calls)
            if (c.rfind("open ", 0) == 0) v.push_back(c);
        mixer.calls.clear();
        return v;
    };
    pressKeys({10, 3});
    // Two key presses give two opens, since the route key sounds like a digit key. The .mp3 file
    // is opened as mpeg, the .wav file below as wave.
    EXPECT_EQ(opened(), (std::vector<std::string>{"open TVN-30S1 " + keySound + " mpeg", "open TVN-30S1 " + keySound + " mpeg"}));
    ctl().List2[2]->setCurrentRow(4);
    EXPECT_EQ(opened(), (std::vector<std::string>{"open TVN-30S1 " + keySound + " mpeg"}));
    // The section lists play the sound of the reset button, not the key sound that the route lists
    // play.
    ctl().List3[0]->setCurrentRow(1);
    EXPECT_EQ(opened(), (std::vector<std::string>{"open TVN-30S1 " + setSound + " wave"}));
    // Route 3 has no file in the folder, and the reset still plays its sound.
    ctl().Command1[1]->click();
    EXPECT_EQ(opened(), (std::vector<std::string>{"open TVN-30S1 " + setSound + " wave"}));
}
