/*
 * Checks which row a step leads to and which sound goes with it.
 */
#include "route/Stepping.h"

#include <gtest/gtest.h>

TEST(Stepping, StepsStopAtBothEnds)
{
    struct Case { int16_t current, count; int index; std::optional<int16_t> to; };
    // Index 0 steps back and 1 forward; another index, an end of the route or a count of 0 gives
    // no target.
    const Case cases[] = {{1, 10, 0, std::nullopt}, {2, 10, 0, 1}, {5, 10, 0, 4},
                          {10, 10, 1, std::nullopt}, {9, 10, 1, 10}, {5, 10, 1, 6},
                          {1, 0, 1, std::nullopt}, {3, 10, 2, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(stepTarget(c.current, c.count, c.index), c.to) << c.current << " " << c.index;
}

TEST(Stepping, SoundByTheColumnValue)
{
    const std::array<std::string, 3> by = {"one.wav", "two.mp3", "three.mid"};
    EXPECT_EQ(stepSound(true, "always.wav", 2, by), "always.wav");
    // With the flag set the fixed sound is final even when it is empty; the sounds by value are
    // not consulted.
    EXPECT_EQ(stepSound(true, "", 2, by), "");
    EXPECT_EQ(stepSound(false, "always.wav", 1, by), "one.wav");
    EXPECT_EQ(stepSound(false, "always.wav", 2, by), "two.mp3");
    EXPECT_EQ(stepSound(false, "always.wav", 3, by), "three.mid");
    for (int16_t v : {int16_t{0}, int16_t{4}, int16_t{-1}})
        EXPECT_EQ(stepSound(false, "always.wav", v, by), std::nullopt) << v;
}
