/*
 * Checks the string rules that turn selected or typed digits into a route text, a start section, a
 * file name and a folder path.
 */
#include "route/RouteEntry.h"

#include <gtest/gtest.h>

TEST(RouteEntry, ListDigitsJoinSkippingListsWithoutSelection)
{
    // A list without a selection adds nothing, while a selected 0 adds a digit, which is how 00120
    // keeps its zeros.
    EXPECT_EQ(joinListDigits({std::nullopt, std::nullopt, std::nullopt, 1, 2}), "12");
    EXPECT_EQ(joinListDigits({0, 0, 1, 2, 0}), "00120");
    EXPECT_EQ(joinListDigits({std::nullopt, std::nullopt, std::nullopt}), "");
}

TEST(RouteEntry, StartSectionIsClampedTo1Through300)
{
    struct Case { const char* text; int expected; };
    const Case cases[] = {{"", 1}, {"000", 1}, {"0", 1}, {"1", 1}, {"25", 25},
                          {"300", 300}, {"301", 300}, {"999", 300}, {"007", 7}};
    for (const Case& c : cases)
        EXPECT_EQ(startSectionFromText(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RouteEntry, FareFileNameDropsLeadingZeros)
{
    struct Case { const char* route; const char* file; };
    // Leading zeros go, but one digit has to remain, so both an empty route and 00000 give 0.
    const Case cases[] = {{"00000", "0"}, {"", "0"}, {"07", "7"}, {"00120", "120"}, {"99999", "99999"}, {"12", "12"}};
    for (const Case& c : cases)
        EXPECT_EQ(routeFileName(c.route), c.file) << '"' << c.route << '"';
}

TEST(RouteEntry, FolderGetsOneTrailingSeparator)
{
    EXPECT_EQ(withTrailingSeparator(""), "");
    EXPECT_EQ(withTrailingSeparator("/data/fares"), "/data/fares/");
    EXPECT_EQ(withTrailingSeparator("/data/fares/"), "/data/fares/");
}

TEST(RouteEntry, KeypadFieldStopsAtItsLimit)
{
    std::string f;
    // The sixth digit is dropped and the first five stay.
    for (int d : {1, 2, 3, 4, 5, 6})
        f = keypadAppend(f, d, 5);
    EXPECT_EQ(f, "12345");
    EXPECT_EQ(keypadAppend("99", 0, 3), "990");
    EXPECT_EQ(keypadAppend("999", 1, 3), "999");
}
