/*
 * Feeds keepOnScreen a table of window and screen rectangles and compares the top-left point it
 * returns. It works on plain numbers, without widgets or real screens, so layouts and extreme
 * positions are easy to add as rows.
 */
#include "platform/qt/WindowFit.h"

#include <gtest/gtest.h>

using platform::keepOnScreen;
using platform::WindowPoint;
using platform::WindowRect;

TEST(WindowFit, MovesTheLeastOntoTheScreenHoldingMostOfTheWindow)
{
    // A rectangle is x, y, width, height. A window too far right ends at the screen's right edge
    // less its own width: 1280 - 602 = 678 in the third case.
    const std::vector<WindowRect> one{{0, 0, 1280, 800}};
    // Two screens side by side, the right one smaller and lower.
    const std::vector<WindowRect> two{{0, 0, 1280, 800}, {1280, 200, 1024, 600}};
    const std::vector<WindowRect> twoLike{{0, 0, 1280, 800}, {1280, 0, 1280, 800}};
    const std::vector<WindowRect> none;
    const struct {
        const char* what;
        WindowRect window;
        // A reference, so the lists above must outlive the table.
        const std::vector<WindowRect>& screens;
        WindowPoint expected;
    } cases[] = {
        {"inside stays", {100, 50, 355, 194}, one, {100, 50}},
        {"touching every edge stays", {0, 0, 1280, 800}, one, {0, 0}},
        {"widened at the bottom right goes left", {925, 606, 602, 194}, one, {678, 606}},
        {"past the bottom goes up", {100, 700, 355, 194}, one, {100, 606}},
        {"above the top comes down", {598, -40, 355, 194}, one, {598, 0}},
        {"past the left and top corner", {-300, -20, 614, 263}, one, {0, 0}},
        {"far off, from a bigger screen", {2500, 1500, 614, 263}, one, {666, 537}},
        {"wider than the screen keeps its left edge on", {-50, 10, 1400, 194}, one, {0, 10}},
        {"taller than the screen keeps its top on", {10, 30, 355, 900}, one, {10, 0}},
        {"wholly on the second screen stays", {1400, 300, 355, 194}, two, {1400, 300}},
        {"across the seam, mostly on the first", {1100, 100, 355, 194}, two, {925, 100}},
        {"across the seam, part of it on no screen", {1200, 100, 355, 194}, two, {1280, 200}},
        {"across the seam, wholly seen, stays", {1200, 300, 355, 194}, two, {1200, 300}},
        {"across the seam of two like screens stays", {1100, 100, 355, 194}, twoLike, {1100, 100}},
        {"across the seam, its foot below both screens", {1200, 700, 355, 194}, two, {1280, 606}},
        {"below the second screen, nearest to it", {1500, 1200, 355, 194}, two, {1500, 606}},
        {"no screens: stays", {-5000, -5000, 10, 10}, none, {-5000, -5000}},
        {"no size yet, far off, comes onto the screen", {3000, 3000, 0, 0}, one, {1280, 800}},
        {"huge coordinates do not overflow", {2000000000, 2000000000, 355, 194}, one, {925, 606}},
    };
    // The screen is chosen by visible area. At (1200, 100) the first of the two shows 80 x 194
    // pixels and the second, which starts at y 200, shows 275 x 94, so the window goes to (1280,
    // 200). At (1100, 100) it is 180 x 194 against 175 x 94, and the first wins.
    for (const auto& c : cases) {
        const WindowPoint got = keepOnScreen(c.window, c.screens);
        EXPECT_EQ(got, c.expected) << c.what << ": got " << got.x << "," << got.y;
    }
}
