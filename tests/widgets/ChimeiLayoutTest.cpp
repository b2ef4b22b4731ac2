/*
 * Checks the arithmetic that places a stop name on the LED strip, without creating a control.
 * chimeiLayout turns a Shift-JIS byte count and a prefix flag into a first position, a step, a
 * strip width and a scroll decision, while chimeiPieces cuts the encoded name into the pieces that
 * go to those positions. Both work on byte pairs, so a single-byte character affects the spacing
 * as well as the cutting.
 */
#include "platform/text/ShiftJis.h"
#include "widgets/ChimeiLayout.h"

#include <gtest/gtest.h>

TEST(ChimeiLayout, TableByBytePairsWithAndWithoutPrefix)
{
    struct Case {
        int bytes;
        bool prefix;
        // count is in bytes and includes four for the prefix once the name has at least two: 4
        // bytes with prefix give 8.
        int firstX, step, count, width;
        bool scrolls;
    };
    // Scrolling starts at a count of 18. From there the width is 54 per character plus 108 for a
    // prefix, so 14 bytes with prefix need 108 + 7 * 54 = 486.
    const Case cases[] = {
        {0, false, 0, 0, 0, 432, false},     {0, true, 0, 0, 0, 432, false},
        {1, true, 0, 0, 1, 432, false}, // one single-byte character lands over "次"
        {2, false, 188, 0, 2, 432, false},   {2, true, 242, 0, 6, 432, false},
        {4, false, 81, 216, 4, 432, false},  {4, true, 162, 162, 8, 432, false},
        {6, false, 54, 135, 6, 432, false},  {6, true, 135, 108, 10, 432, false},
        {8, false, 27, 108, 8, 432, false},  {8, true, 135, 71, 12, 432, false},
        {10, false, 27, 81, 10, 432, false}, {10, true, 108, 67, 14, 432, false},
        {12, false, 0, 75, 12, 432, false},  {12, true, 108, 54, 16, 432, false},
        {14, false, 0, 62, 14, 432, false},  {14, true, 108, 54, 18, 486, true},
        {16, false, 0, 54, 16, 432, false},  {16, true, 108, 54, 20, 540, true},
        {17, false, 0, 54, 17, 432, false}, // an odd byte is a piece of its own
        {18, false, 0, 54, 18, 486, true},   {18, true, 108, 54, 22, 594, true},
        {24, false, 0, 54, 24, 648, true},   {-3, false, 0, 0, 0, 432, false},
    };
    for (const Case& c : cases) {
        const ChimeiLayout l = chimeiLayout(c.bytes, c.prefix);
        EXPECT_EQ(l.firstX, c.firstX) << c.bytes << (c.prefix ? " prefix" : "");
        EXPECT_EQ(l.step, c.step) << c.bytes << (c.prefix ? " prefix" : "");
        EXPECT_EQ(l.count, c.count) << c.bytes << (c.prefix ? " prefix" : "");
        EXPECT_EQ(l.stripWidth, c.width) << c.bytes << (c.prefix ? " prefix" : "");
        EXPECT_EQ(l.scrolls, c.scrolls) << c.bytes << (c.prefix ? " prefix" : "");
    }
}

TEST(ChimeiLayout, CellPositionsOfTheExamples)
{
    auto xs = [](int chars, bool prefix) {
        const ChimeiLayout l = chimeiLayout(chars * 2, prefix);
        std::vector<int> v;
        for (int i = 0; i < chars; ++i)
            v.push_back(l.firstX + l.step * i);
        return v;
    };
    // The last cell starts at 27 + 3 * 108 = 351 and ends at 405, leaving 27 pixels free on both
    // sides of the 432.
    EXPECT_EQ(xs(4, false), (std::vector<int>{27, 135, 243, 351}));
    EXPECT_EQ(xs(6, true), (std::vector<int>{108, 162, 216, 270, 324, 378}));
    EXPECT_EQ(xs(8, false), (std::vector<int>{0, 54, 108, 162, 216, 270, 324, 378}));
    EXPECT_EQ(xs(1, false), (std::vector<int>{188}));
    EXPECT_EQ(xs(1, true), (std::vector<int>{242}));
}

TEST(ChimeiLayout, PiecesNeverSplitADoubleByteCharacter)
{
    using Pieces = std::vector<std::string>;
    struct Case { const char* name; Pieces pieces; };
    // In "A駅B" the pairs are A with the first byte of 駅, then its second byte with B. The first
    // piece keeps only A, the second takes 駅 whole.
    const Case cases[] = {
        {"系統設定", {"系", "統", "設", "定"}},
        {"駅A", {"駅", "A"}},
        {"AB駅", {"AB", "駅"}},
        // A single byte shifts the pairing: each split character goes whole to the piece that
        // holds its second byte.
        {"?港南町二", {"?", "港", "南", "町", "二"}},
        {"\t駅前", {"\t", "駅", "前"}},
        // The single byte that shares a piece with a character's second byte is left out.
        {"A駅B", {"A", "駅"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Pieces got;
        for (const std::string& p : chimeiPieces(platform::toShiftJis(c.name), 100))
            got.push_back(platform::fromShiftJis(p));
        EXPECT_EQ(got, c.pieces) << c.name;
    }
    // The second argument caps the number of pieces: four characters are available, two come back.
    // The bytes are compared directly in Shift-JIS.
    EXPECT_EQ(chimeiPieces(platform::toShiftJis("駅前広場"), 2), (Pieces{"\x89\x77", "\x91\x4F"}));
}
