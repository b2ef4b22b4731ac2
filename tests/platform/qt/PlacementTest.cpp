// Placing windows on two screens, a larger one on the right of the main one, as the offscreen
// platform lays them out from two-screens.json.
#include "platform/qt/Placement.h"
#include "platform/qt/Runtime.h"
#include "tests/support/SeamGuard.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A widget that is never shown. With the frame flag off, frameGeometry() equals the plain
// geometry, so at() gives exactly the point the placing code chose.
struct Window {
    Window(int width, int height)
    {
        w.setWindowFlag(Qt::FramelessWindowHint); // no frame to wait for
        w.resize(width, height);
    }
    QPoint at() const { return w.frameGeometry().topLeft(); }
    QWidget w;
};

} // namespace

TEST(TwoScreens, AWindowAcrossTheSeamStaysAndOneOffTheScreensComesOntoTheNearest)
{
    // Every number below is worked out from this layout, so a wrong one ends the test here.
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));

    Window panel(353, 194);
    platform::placeAtBottomRight(&panel.w);
    EXPECT_EQ(panel.at(), QPoint(1280 - 353, 800 - 194)) << "the main screen's bottom-right corner";

    Window across(355, 194);
    // It covers x 1200 to 1555: 80 columns lie on the main screen and 275 on the right one, with
    // no part hidden.
    platform::placeAt(&across.w, QPoint(1200, 100));
    EXPECT_EQ(across.at(), QPoint(1200, 100)) << "wholly seen across the seam";

    Window below(355, 194);
    platform::placeAt(&below.w, QPoint(100, 900));
    EXPECT_EQ(below.at(), QPoint(100, 606)) << "below the smaller screen: up onto it";

    Window partly(355, 194);
    // The main screen would show 180 x 100 pixels of it, the right one 175 x 194, so the right one
    // wins and x moves up to 1280.
    platform::placeAt(&partly.w, QPoint(1100, 700));
    EXPECT_EQ(partly.at(), QPoint(1280, 700)) << "its foot below the main screen: onto the right one";
}

int main(int argc, char** argv)
{
    // Must come before startRuntime, because Qt picks its platform when the application object is
    // made. The final 1 replaces a value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TVN_SOURCE_DIR "/tests/platform/qt/two-screens.json", 1);
    ::testing::InitGoogleTest(&argc, argv);
    const auto app = platform::startRuntime(argc, argv, {.offscreen = true});
    return testing_support::runAllTests();
}
