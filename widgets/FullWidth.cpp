#include "widgets/FullWidth.h"

#include <utility>

namespace {

constexpr char32_t kVoicedMark = U'\uFF9E';     // ﾞ
constexpr char32_t kSemiVoicedMark = U'\uFF9F'; // ﾟ

// U+FF61 to U+FF9F in their full-width forms (NFKC), the two marks as their spacing forms.
constexpr std::u32string_view kKana = U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
                                      U"ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(kKana.size() == 0xFF9F - 0xFF61 + 1);

// Kana that take a voiced mark as the next code point, and those that take either mark
// (the semi-voiced one two code points on).
constexpr std::u32string_view kVoicable = U"カキクケコサシスセソタチツテトハヒフヘホかきくけこさしすせそたちつてとはひふへほ";
constexpr std::u32string_view kSemiVoicable = U"ハヒフヘホはひふへほ";

// The kana `base` with the mark joined, or 0 when Shift-JIS has no such kana ("ヷ", "ゔ").
char32_t joined(char32_t base, char32_t mark)
{
    if (mark == kVoicedMark) {
        if (base == U'ウ')
            return U'ヴ';
        return kVoicable.find(base) != std::u32string_view::npos ? base + 1 : 0;
    }
    return kSemiVoicable.find(base) != std::u32string_view::npos ? base + 2 : 0;
}

char32_t fullWidthOf(char32_t c)
{
    if (c == U' ')
        return U'\u3000';
    if (c >= U'!' && c <= U'~')
        return c + (U'！' - U'!');
    if (c == U'\u00A5')
        return U'￥';
    if (c == U'\u203E')
        return U'￣';
    if (c >= U'\uFF61' && c <= U'\uFF9F')
        return kKana[c - U'\uFF61'];
    return c;
}

// The code point of the UTF-8 sequence at s[i] and its length, or length 0 when malformed.
std::pair<char32_t, size_t> decodeAt(std::string_view s, size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    char32_t c = 0;
    if (b < 0x80)
        return {b, 1};
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        c = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        c = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        c = b & 0x07u;
    } else {
        return {0, 0};
    }
    if (i + n > s.size())
        return {0, 0};
    for (size_t j = 1; j < n; ++j) {
        const auto t = static_cast<unsigned char>(s[i + j]);
        if ((t & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (t & 0x3Fu);
    }
    const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return {0, 0};
    return {c, n};
}

void appendUtf8(std::string& out, char32_t c)
{
    auto byte = [&out](char32_t v) { out += static_cast<char>(static_cast<unsigned char>(v)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string toFullWidth(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() * 3);
    char32_t last = 0;      // the code point just written, 0 after a malformed byte
    size_t lastAt = 0;      // where it begins in out
    for (size_t i = 0; i < utf8.size();) {
        const auto [c, n] = decodeAt(utf8, i);
        if (n == 0) {
            out += utf8[i++];
            last = 0;
            continue;
        }
        i += n;
        if (c == kVoicedMark || c == kSemiVoicedMark) {
            if (const char32_t j = joined(last, c); j != 0) {
                out.resize(lastAt);
                appendUtf8(out, j);
                last = j;
                continue;
            }
        }
        lastAt = out.size();
        last = fullWidthOf(c);
        appendUtf8(out, last);
    }
    return out;
}
