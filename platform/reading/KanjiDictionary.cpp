#include "platform/reading/KanjiDictionary.h"

#include "platform/files/FileLookup.h"
#include "platform/text/ReadingTable.h"
#include "platform/text/ShiftJis.h"
#include "platform/text/Utf8.h"

#include <charconv>

namespace platform {
namespace {

// EUC-JP's two-byte JIS X 0208 characters as code page 932 bytes, so that the one decoder
// of Japanese bytes reads them; anything else but ASCII becomes '?'.
std::string shiftJisOfEucJp(std::string_view euc)
{
    std::string out;
    out.reserve(euc.size());
    for (std::size_t i = 0; i < euc.size(); ++i) {
        const auto b1 = static_cast<unsigned char>(euc[i]);
        if (b1 < 0x80) {
            out += static_cast<char>(b1);
            continue;
        }
        const auto b2 = i + 1 < euc.size() ? static_cast<unsigned char>(euc[i + 1]) : 0u;
        if (b1 < 0xA1 || b1 > 0xFE || b2 < 0xA1 || b2 > 0xFE) {
            out += '?';
            continue;
        }
        ++i;
        const unsigned j1 = b1 - 0x80u, j2 = b2 - 0x80u;
        const unsigned s1 = ((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70u : 0xB0u);
        const unsigned s2 = (j1 & 1) ? j2 + (j2 >= 0x60 ? 0x20u : 0x1Fu) : j2 + 0x7Eu;
        out += static_cast<char>(s1);
        out += static_cast<char>(s2);
    }
    return out;
}

bool startsWithHiragana(std::string_view token)
{
    const char32_t c = decodeUtf8At(token, 0).first;
    return c >= 0x3041 && c <= 0x309F;
}

// A line's fields: the kanji, its JIS code, then codes with a letter in front, the readings
// (katakana: on; hiragana: kun, with "." before the inflected tail and "-" where it takes
// something before or after it), "T1" before the name readings, "T2" before a radical's name,
// and the meanings in braces.
bool parseLine(std::string_view line, char32_t& kanji, KanjiDictionary::Readings& r)
{
    kanji = 0;
    enum class Part { Codes, Names, Radical } part = Part::Codes;
    std::size_t n = 0;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        const std::string_view token = line.substr(0, space);
        line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
        if (token.empty())
            continue;
        if (token.front() == '{')
            break;
        ++n;
        if (n <= 2)
            continue;
        if (token.front() == 'U') {
            unsigned value = 0;
            if (std::from_chars(token.data() + 1, token.data() + token.size(), value, 16).ec == std::errc())
                kanji = value;
            continue;
        }
        if (token == "T1") {
            part = Part::Names;
            continue;
        }
        if (token == "T2") {
            part = Part::Radical;
            continue;
        }
        if (static_cast<unsigned char>(token.front()) < 0x80 || part == Part::Radical)
            continue; // a code, or a reading not in kana
        const std::string text = fromShiftJis(token);
        if (part == Part::Names) {
            const std::string kana = toKatakana(text);
            if (isKatakana(kana))
                r.nanori.push_back(kana);
        } else if (startsWithHiragana(text)) {
            // Only readings that stand as a word alone: no inflected tail, no affix mark.
            if (text.find_first_of(".-") == std::string::npos && isKatakana(toKatakana(text)))
                r.kun.push_back(toKatakana(text));
        } else if (text.find('-') == std::string::npos && isKatakana(text)) {
            r.on.push_back(text);
        }
    }
    return kanji != 0 && (!r.on.empty() || !r.kun.empty() || !r.nanori.empty());
}

} // namespace

bool isKanji(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF)
           || (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3005;
}

KanjiDictionary KanjiDictionary::parse(std::string_view bytes)
{
    KanjiDictionary d;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        char32_t kanji = 0;
        Readings r;
        if (parseLine(shiftJisOfEucJp(line), kanji, r))
            d.entries_.try_emplace(kanji, std::move(r));
    }
    return d;
}

std::unique_ptr<KanjiDictionary> KanjiDictionary::load(const std::string& file)
{
    const std::optional<std::string> bytes = readOrdinaryFile(file, kMaxFileBytes);
    return std::make_unique<KanjiDictionary>(bytes ? parse(*bytes) : KanjiDictionary{});
}

const KanjiDictionary::Readings* KanjiDictionary::find(char32_t kanji) const
{
    const auto it = entries_.find(kanji);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string KanjiDictionary::readRun(const std::vector<char32_t>& run, bool& missing) const
{
    missing = false;
    std::string out, last;
    const bool compound = run.size() > 1;
    for (const char32_t c : run) {
        if (c == 0x3005) { // 々: the kanji before it again
            out += last;
            continue;
        }
        const Readings* r = find(c);
        if (!r) {
            missing = true;
            last.clear();
            continue;
        }
        const std::vector<std::string>* order[3] = {&r->kun, &r->nanori, &r->on};
        if (compound) {
            order[0] = &r->on;
            order[1] = &r->kun;
            order[2] = &r->nanori;
        }
        last.clear();
        for (const std::vector<std::string>* readings : order)
            if (!readings->empty()) {
                last = readings->front();
                break;
            }
        out += last;
    }
    return out;
}

} // namespace platform
