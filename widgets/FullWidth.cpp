#include "widgets/FullWidth.h"

#include "platform/text/Utf8.h"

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

} // namespace

std::string toFullWidth(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() * 3);
    char32_t last = 0;      // the code point just written, 0 after a malformed byte
    size_t lastAt = 0;      // where it begins in out
    for (size_t i = 0; i < utf8.size();) {
        const auto [c, n] = platform::decodeUtf8At(utf8, i);
        if (n == 0) {
            out += utf8[i++];
            last = 0;
            continue;
        }
        i += n;
        if (c == kVoicedMark || c == kSemiVoicedMark) {
            if (const char32_t j = joined(last, c); j != 0) {
                out.resize(lastAt);
                platform::appendUtf8(out, j);
                last = j;
                continue;
            }
        }
        lastAt = out.size();
        last = fullWidthOf(c);
        platform::appendUtf8(out, last);
    }
    return out;
}
