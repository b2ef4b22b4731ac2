#include "platform/text/ShiftJis.h"

#include <gtest/gtest.h>

using platform::fromShiftJis;
using platform::toShiftJis;

TEST(ShiftJis, ConvertsBothWays)
{
    struct Case { const char* utf8; std::string sjis; };
    const Case cases[] = {
        {"駅前", "\x89\x77\x91\x4F"},
        {"ABC", "ABC"},
        {"ｱｲ", "\xB1\xB2"},          // half-width katakana are single bytes
        {"次は", "\x8E\x9F\x82\xCD"},
        {"１", "\x82\x50"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toShiftJis(c.utf8), c.sjis) << c.utf8;
        EXPECT_EQ(fromShiftJis(c.sjis), c.utf8) << c.utf8;
    }
}

TEST(ShiftJis, InvalidBytesDecodeToReplacementCharacter)
{
    EXPECT_EQ(fromShiftJis("\x89"), "\xEF\xBF\xBD");               // lone lead byte at the end
    EXPECT_EQ(fromShiftJis("A\xFF" "B"), "A\xEF\xBF\xBD" "B");        // byte that is no character
    EXPECT_EQ(fromShiftJis(std::string("\x89\x77\x89", 3)), "駅\xEF\xBF\xBD");
}

TEST(ShiftJis, CharactersWithoutCodePage932FormBecomeQuestionMarks)
{
    EXPECT_EQ(toShiftJis("a\xF0\x9F\x9A\x8C" "b"), "a?b");            // an emoji
    EXPECT_EQ(toShiftJis("a\xC3" "b"), "a?b");                      // broken UTF-8
}

TEST(ShiftJis, UserFilesAreTakenInEitherEncodingByTheirBytes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\x8E\x9F\x82\xCD,1,0", "次は,1,0"},         // code page 932
        {"次は,1,0", "次は,1,0"},                      // UTF-8
        {"\xEF\xBB\xBF次は,1,0", "次は,1,0"},          // UTF-8 with a byte-order mark
        {"abc,0,0", "abc,0,0"},                        // ASCII is both
        {"\xB1\xB2", "ｱｲ"},                            // half-width katakana bytes are no UTF-8
        {"\xC0\xAF", "ﾀｯ"},                          // an overlong UTF-8 form is no UTF-8
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(platform::textOfUserFile(bytes), text) << testing::PrintToString(bytes);
}
