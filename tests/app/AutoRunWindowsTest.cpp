// The automatic run on the program's windows: it steps at once, shows itself in the control
// panel's title, goes on through the switches and stops at a push button.
#include "tests/route/BoardFixture.h"

#include <QCheckBox>
#include <QPushButton>

using testing_support::BoardTest;
using testing_support::fareRoute;

namespace {
class AutoRunWindows : public BoardTest {};
} // namespace

TEST_F(AutoRunWindows, RunsThroughTheSwitchesAndStopsAtAPushButton)
{
    setRoute("7", 1, fareRoute(5));
    const QString title = ctl().windowTitle();
    board().ToggleAutoRun();
    ASSERT_TRUE(board().AutoRunning());
    EXPECT_EQ(app.data().CurrentRow, 2); // the first step at once
    EXPECT_EQ(ctl().windowTitle(), title + QStringLiteral(" ― 自動運行中"));

    ctl().Check2->click();    // late-night fares
    ctl().Option4[1]->click(); // backlight
    ctl().Check1->click();    // erase, and restore
    ctl().Check1->click();
    EXPECT_TRUE(board().AutoRunning());

    ctl().Command2[0]->click(); // データ戻し
    EXPECT_FALSE(board().AutoRunning());
    EXPECT_EQ(app.data().CurrentRow, 1);
    EXPECT_EQ(ctl().windowTitle(), title);

    board().ToggleAutoRun();
    board().ToggleAutoRun(); // a second press
    EXPECT_FALSE(board().AutoRunning());
    EXPECT_EQ(ctl().windowTitle(), title);
}

TEST_F(AutoRunWindows, NothingRunsWithoutARouteOrAtTheLastStop)
{
    board().ToggleAutoRun();
    EXPECT_FALSE(board().AutoRunning());
    setRoute("7", 1, fareRoute(3));
    ctl().Command2_Click(1);
    ctl().Command2_Click(1);
    ASSERT_EQ(app.data().CurrentRow, 3);
    board().ToggleAutoRun();
    EXPECT_FALSE(board().AutoRunning());
    EXPECT_EQ(ctl().windowTitle().contains(QStringLiteral("自動運行")), false);
}
