#include "widgets/ChimeiScroll.h"

#include <gtest/gtest.h>

namespace {
ChimeiScrollRun run(int speed, int waitMs, int stripWidth)
{
    return ChimeiScrollRun{0.0, true, speed, waitMs, stripWidth, 432};
}
} // namespace

TEST(ChimeiScroll, RestsThenMovesAtFiveThousandStepsASecond)
{
    const ChimeiScrollRun r = run(5, 1500, 648);
    struct Case { double ms; int left; bool resting; };
    const Case cases[] = {
        {0, 0, true}, {1499.9, 0, true}, {1500, 0, false},
        {1500.2, 0, false},        // one step of 0.025 pixels: still at 0
        {2500, -125, false},       // Speed 5: 125 pixels a second
        {3500, -250, false},
    };
    for (const Case& c : cases) {
        const ChimeiScrollFrame f = chimeiScrollAt(r, c.ms);
        EXPECT_EQ(f.left, c.left) << c.ms;
        EXPECT_EQ(f.resting, c.resting) << c.ms;
    }
    EXPECT_DOUBLE_EQ(chimeiScrollAt(r, 1501).p, -5 * 5 / 200.0);
    EXPECT_DOUBLE_EQ(chimeiScrollAt(r, 0).restEndsMs, 1500);
}

TEST(ChimeiScroll, APassEndsWhenTheStripHasLeftTheDisplayByAFurtherDisplayWidth)
{
    // Speed 200: one pixel a step. A 486-pixel strip wraps when its left edge reaches -918.
    EXPECT_EQ(chimeiStepsPerPass(0, 200, 486, 432), 918);
    const ChimeiScrollRun r = run(200, 1000, 486);
    const double stepMs = 0.2;
    EXPECT_EQ(chimeiScrollAt(r, 1000 + 917 * stepMs + 0.01).left, -917);
    const ChimeiScrollFrame wrapped = chimeiScrollAt(r, 1000 + 918 * stepMs + 0.01);
    EXPECT_EQ(wrapped.left, 0);
    EXPECT_TRUE(wrapped.resting);
    EXPECT_EQ(wrapped.passes, 1);
    EXPECT_NEAR(wrapped.restEndsMs, 1000 + 918 * stepMs + 1000, 1e-6);
    // The next pass moves again after its rest, from 0.
    const ChimeiScrollFrame second = chimeiScrollAt(r, 1000 + 918 * stepMs + 1000 + 100 * stepMs + 0.01);
    EXPECT_EQ(second.left, -100);
    EXPECT_FALSE(second.resting);
    // Far in the future the pattern repeats: pass k starts at k cycles.
    const double cycle = 1000 + 918 * stepMs;
    const ChimeiScrollFrame later = chimeiScrollAt(r, 1000 + 50 * cycle + 5 * stepMs + 0.01);
    EXPECT_EQ(later.passes, 50);
    EXPECT_EQ(later.left, -5);
}

TEST(ChimeiScroll, SlowSpeedsRoundToWholePixelsAndNeverOvershootTheWrap)
{
    // Speed 1: 0.005 pixels a step; the strip is placed at the nearest whole pixel.
    const long long steps = chimeiStepsPerPass(0, 1, 486, 432);
    EXPECT_LE(chimeiPlacedLeft(-static_cast<double>(steps) / 200.0) + 486, -432);
    EXPECT_GT(chimeiPlacedLeft(-static_cast<double>(steps - 1) / 200.0) + 486, -432);
    const ChimeiScrollRun r = run(1, 0, 486);
    EXPECT_EQ(chimeiScrollAt(r, 100 * 0.2 + 0.01).left, -1); // -0.5 rounds away from zero
    EXPECT_EQ(chimeiScrollAt(r, 99 * 0.2 + 0.01).left, 0);
}

TEST(ChimeiScroll, StretchesStartedMidPassAndUnusableValues)
{
    // A stretch that goes on from where a speed change found the strip, without a rest.
    const ChimeiScrollRun mid{-300.0, false, 200, 1500, 486, 432};
    EXPECT_EQ(chimeiScrollAt(mid, 10 * 0.2 + 0.01).left, -310);
    EXPECT_EQ(chimeiScrollAt(mid, 618 * 0.2 + 0.01).left, 0); // wrapped: the rest follows
    EXPECT_TRUE(chimeiScrollAt(mid, 618 * 0.2 + 0.01).resting);
    // Speed 0 or below holds the strip; a negative pause is no pause.
    EXPECT_EQ(chimeiScrollAt(ChimeiScrollRun{-40.0, false, 0, 1500, 486, 432}, 1e6).left, -40);
    EXPECT_FALSE(chimeiScrollAt(run(200, -50, 486), 0.21).resting);
    EXPECT_EQ(chimeiScrollAt(run(200, -50, 486), 0.21).left, -1);
}

TEST(ChimeiScroll, AMovingStripIsShownAgainAfterAPixelAtMostOnceAFrame)
{
    struct Case { int speed; double frameMs; double intervalMs; };
    const Case cases[] = {
        {1, 1000.0 / 60, 40.0},          // the slowest: 25 pixels a second
        {2, 1000.0 / 60, 20.0},
        {2, 1000.0 / 75, 20.0},
        {3, 1000.0 / 60, 1000.0 / 60},   // 75 pixels a second: every frame
        {5, 1000.0 / 60, 1000.0 / 60},   // 125 pixels a second
        {200, 1000.0 / 60, 1000.0 / 60}, // 1000 pixels a second
        {2000, 1000.0 / 60, 1000.0 / 60},
        {0, 1000.0 / 60, 1000.0 / 60},   // held: the frame rate, as before
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(chimeiMoveIntervalMs(c.speed, c.frameMs), c.intervalMs) << c.speed;
}
