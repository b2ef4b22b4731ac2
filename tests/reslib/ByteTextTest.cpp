#include "reslib/ByteText.h"

#include <gtest/gtest.h>

using reslib::LenB_ASCII;
using reslib::MidB_ASCII;

TEST(ByteText, LengthCountsShiftJisBytes)
{
    EXPECT_EQ(LenB_ASCII(""), 0);
    EXPECT_EQ(LenB_ASCII("ABC"), 3);
    EXPECT_EQ(LenB_ASCII("系統設定"), 8);
    EXPECT_EQ(LenB_ASCII("A駅"), 3);
    EXPECT_EQ(LenB_ASCII("ｶﾅ"), 2); // half-width kana take one byte each
}

TEST(ByteText, MidCutsByBytes)
{
    struct Case { const char* text; int start, length; std::string expected; };
    const Case cases[] = {
        {"系統設定", 1, 2, "系"},
        {"系統設定", 7, 2, "定"},
        {"系統設定", 9, 2, ""},        // beyond the end
        {"系統設定", 8, 2, "\xEF\xBF\xBD"}, // a lone trail byte is no character
        {"AB", 1, 2, "AB"},
        {"ABC", 3, 2, "C"},            // fewer at the end
        {"A駅前", 1, 1, "A"},
        {"駅", 0, 2, ""},              // positions start at 1
        {"駅", 1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidB_ASCII(c.text, c.start, c.length), c.expected) << c.text << " " << c.start;
}

TEST(ByteText, PieceSplittingADoubleByteCharacterDecodesItsTwoBytes)
{
    // "A駅前": bytes 41 89 77 91 4F. Bytes 2-3 (89 77) are 駅 again; bytes 4-5 are 前.
    EXPECT_EQ(MidB_ASCII("A駅前", 2, 2), "駅");
    // "AB駅": bytes 41 42 89 77; bytes 3-4 are 駅, bytes 2-3 are 'B' and a lone lead byte.
    EXPECT_EQ(MidB_ASCII("AB駅", 2, 2), "B\xEF\xBF\xBD");
}
