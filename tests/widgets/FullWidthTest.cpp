#include "platform/text/ShiftJis.h"
#include "widgets/FullWidth.h"

#include <gtest/gtest.h>

namespace {

std::string utf8Of(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Every character of the Shift-JIS form takes two bytes, and it reads back unchanged.
void expectAllDoubleByte(const std::string& utf8)
{
    const std::string sjis = platform::toShiftJis(utf8);
    EXPECT_EQ(platform::fromShiftJis(sjis), utf8);
    for (size_t i = 0; i < sjis.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(sjis[i]);
        EXPECT_TRUE((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) << utf8 << " byte " << i;
    }
    EXPECT_EQ(sjis.size() % 2, 0u) << utf8;
}

} // namespace

TEST(FullWidth, NamesAsTimetablesWriteThem)
{
    struct Case { const char* written; const char* widened; };
    const Case cases[] = {
        {"大沢1丁目", "大沢１丁目"},
        {"NHK前", "ＮＨＫ前"},
        {"ｶﾞｽ会社前", "ガス会社前"},
        {"ﾊﾟｰｸ ｱﾝﾄﾞ ﾗｲﾄﾞ", "パーク　アンド　ライド"},
        {"ｳﾞｨﾗ･ｺｰﾄ(南)", "ヴィラ・コート（南）"},
        {"¥100~\\‾\"'`", "￥１００～＼￣＂＇｀"},
        {"市立図書館前", "市立図書館前"}, // full width already
        {"", ""},
        // Marks join only where Shift-JIS has the joined kana; a second or a lone mark stays.
        {"ﾜﾞｦﾞ", "ワ゛ヲ゛"},
        {"ﾞｱﾟ", "゛ア゜"},
        {"ｶﾞﾞ", "ガ゛"},
        {"カﾞはﾟ", "ガぱ"},
        // Characters without a full-width form and bytes that are not UTF-8 are kept.
        {"A\tB\x7F", "Ａ\tＢ\x7F"},
        {"\xFF" "A\xE9", "\xFFＡ\xE9"},
        {"𠮷野家", "𠮷野家"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toFullWidth(c.written), c.widened) << c.written;
}

TEST(FullWidth, EveryCharacterShiftJisStoresInOneByteBecomesTwo)
{
    std::u32string singles = U"\u00A5\u203E";
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        singles += c;
    for (char32_t c = 0xFF61; c <= 0xFF9F; ++c)
        singles += c;
    for (char32_t c : singles) {
        const std::string ch = utf8Of(c);
        ASSERT_EQ(platform::toShiftJis(ch).size(), 1u) << ch;
        expectAllDoubleByte(toFullWidth(ch));
    }
    // Every half-width kana with either mark.
    for (char32_t c = 0xFF66; c <= 0xFF9D; ++c)
        for (char32_t mark : {U'\uFF9E', U'\uFF9F'})
            expectAllDoubleByte(toFullWidth(utf8Of(c) + utf8Of(mark)));
}
