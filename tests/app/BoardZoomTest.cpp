// The factor a full screen gives the board, and where it puts it.
#include "app/BoardZoom.h"

#include <gtest/gtest.h>

TEST(BoardZoom, FullScreenTakesTheLargestWholeFactorThatFitsCentred)
{
    struct Case {
        int w, h, factor, x, y;
    } cases[] = {
        {1280, 1024, 2, 26, 249},  // the width decides
        {1920, 1080, 3, 39, 145},
        {3840, 2160, 6, 78, 291},  // beyond the window's 4: the screen is the limit
        {2456, 526, 2, 614, 0},    // the height decides
        {614, 263, 1, 0, 0},       // exactly the board
        {800, 200, 1, 93, 0},      // too low even at 1: top edge, centred across
        {300, 100, 1, 0, 0},       // smaller than the board both ways: top-left
        {0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const BoardPlacement p = fitBoard(c.w, c.h, 614, 263);
        EXPECT_EQ(p.factor, c.factor) << c.w << "x" << c.h;
        EXPECT_EQ(p.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(p.y, c.y) << c.w << "x" << c.h;
    }
    EXPECT_EQ(fitBoard(1000, 1000, 0, 263).factor, 1);
}

TEST(BoardZoom, WindowFactorsStayWithinOneToFour)
{
    EXPECT_EQ(clampZoom(0), 1);
    EXPECT_EQ(clampZoom(-7), 1);
    EXPECT_EQ(clampZoom(3), 3);
    EXPECT_EQ(clampZoom(5), 4);
}
