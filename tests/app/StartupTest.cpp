/*
 * Takes the program's windows from Form_Load to the closing question and checks where they stand,
 * how they are shaped and what closing leaves on disk. The fixture puts a made-up executable path
 * and fake services in place before it builds the windows, and each test then calls Form_Load
 * itself. A test queues the user's answer before it closes a window, and the fakes record the
 * boxes shown.
 */
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/files/ExePath.h"
#include "platform/qt/Screen.h"
#include "route/frmCtl.h"
#include "settings/frmOption.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempDir.h"

#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

using testing_support::FakeServices;

namespace {
class Startup : public ::testing::Test {
protected:
    // Declaration order matters: the path and the fakes must be in place when app is built, and
    // they outlive it because members are destroyed in reverse.
    platform::Override<std::string> exe_{platform::services().exePath, "/opt/board/TVN-30"};
    FakeServices fakes;
    AppWindows app;
};
} // namespace

TEST_F(Startup, PlacesAndShapesTheWindows)
{
    app.form1().Form_Load();
    app.form1().show();
    const QSize screen = platform::screenSize();
    EXPECT_EQ(app.form1().pos(), QPoint(0, 0));
    EXPECT_EQ(app.form1().size(), QSize(614, 263));
    // bottomRight() is the last pixel inside the frame, so a window flush with the corner of a
    // 1280 by 1024 screen gives (1279, 1023).
    EXPECT_EQ(app.ctl().frameGeometry().bottomRight(), QPoint(screen.width() - 1, screen.height() - 1));
    EXPECT_EQ(app.form1().windowTitle(), "Tovanel - 型番:TVN-30");
    EXPECT_EQ(app.ctl().windowTitle(), "集中操作盤");
    EXPECT_TRUE(app.optionExists());
    EXPECT_FALSE(app.option().isVisible());
    EXPECT_TRUE(fakes.messages.shown.empty());

    // Rounded corners: the corner pixels are cut, the edges' middles are not.
    const QRegion board = app.form1().mask();
    EXPECT_FALSE(board.contains(QPoint(0, 0)));
    EXPECT_FALSE(board.contains(QPoint(613, 262)));
    EXPECT_TRUE(board.contains(QPoint(307, 0)));
    EXPECT_TRUE(board.contains(QPoint(0, 131)));
    EXPECT_TRUE(board.contains(QPoint(6, 6)));
    // Each keypad key shows 26 by 23 pixels inset 2 at the left and top.
    const QRegion key = app.ctl().CommandButton1[5]->mask();
    EXPECT_EQ(key.boundingRect(), QRect(2, 2, 26, 23));
    EXPECT_TRUE(key.contains(QPoint(3, 3)));
    EXPECT_FALSE(key.contains(QPoint(1, 10)));
}

TEST_F(Startup, ClosingAsksAndNoKeepsTheRun)
{
    const testing_support::TempDir dir;
    // Laid over the fixture's path, so that the settings file lands in the temporary folder.
    const platform::Override exe(platform::services().exePath, dir.file("TVN-30"));
    const std::string settingsFile = dir.file("TVN-30.in4");
    app.form1().Form_Load();
    fakes.messages.answers = {platform::MsgAnswer::No};
    EXPECT_FALSE(app.ctl().close());
    EXPECT_TRUE(testing_support::showedOnly(fakes.messages, {.text = "Tovanelを終了しますか？",
                                                             .title = "Tovanelの終了確認",
                                                             .icon = platform::MsgIcon::Question,
                                                             .buttons = platform::MsgButtons::YesNo}));
    EXPECT_TRUE(app.ctl().isVisible());
    EXPECT_FALSE(std::filesystem::exists(settingsFile));

    // Yes saves the settings even when nothing was changed.
    fakes.messages.answers = {platform::MsgAnswer::Yes};
    EXPECT_TRUE(app.ctl().close());
    // The list was not cleared, so the count takes in the first question, answered No.
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(std::filesystem::file_size(settingsFile), 438u);
}

TEST_F(Startup, ClosingTheBoardAsksTheControlPanel)
{
    app.form1().Form_Load();
    fakes.messages.answers = {platform::MsgAnswer::No};
    EXPECT_FALSE(app.form1().close());
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}
