// Decoding by table must give what a direct conversion of the whole text gives, in the
// corners of code page 932 as much as in plain kana and kanji.
#include "platform/text/ShiftJis.h"

#include <gtest/gtest.h>

using platform::fromShiftJis;

TEST(ShiftJisDecode, CornersOfTheCodePage)
{
    struct Case { std::string sjis; std::string utf8; };
    const Case cases[] = {
        {"\x87\x40", "①"},                       // NEC special row
        {"\xFA\x40", "ⅰ"},                       // IBM extension
        {"\xED\x40", "纊"},                       // NEC-selected IBM extension
        {"\x5C\x7E", "\\~"},                     // ASCII stays ASCII
        {"\xB1\x89\x77", "ｱ駅"},                 // single byte, then a pair
        {"\x81\x20", "\xEF\xBF\xBD "},           // lead byte with a trail that is no trail
        {"\x81\x7F", "\xEF\xBF\xBD\x7F"},
        {"\x82\xA0\x89", "あ\xEF\xBF\xBD"},      // pair, then a lead byte cut off
        {"\x80", "\xEF\xBF\xBD"},
        {"\xA0", "\xEF\xBF\xBD"},
        {"\xFD", "\xEF\xBF\xBD"},
        {"\xFF\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string("\x00\x89\x77", 3), std::string("\0駅", 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromShiftJis(c.sjis), c.utf8) << c.utf8;
}
