/*
 * Keeps surface-to-kana readings in a tree of bytes and finds the longest surface a text starts
 * with. add walks or grows the tree and stores the reading in entries_ with its origin at the same
 * index in origins_; merge replays another table through add, so the other table's readings win.
 * parseUserReadings turns a file's bytes into checked katakana pairs but leaves it to the caller
 * to add them to a table. The built-in readings are built on first call and shared from then on.
 */
#include "platform/text/ReadingTable.h"

#include "platform/text/ShiftJis.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// The code point at text[i] and its length; a broken sequence reads as one byte of U+FFFD.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t i)
{
    const auto [cp, n] = decodeUtf8At(text, i);
    // Callers step by this length, so a 0 here would leave their loops standing still.
    return n == 0 ? std::pair<char32_t, std::size_t>{U'\uFFFD', 1} : std::pair<char32_t, std::size_t>{cp, n};
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    // One pair of quotes goes, after the blanks outside it, so blanks inside the quotes stay. The
    // size test keeps a lone quote from counting as both ends.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    return s;
}

} // namespace

// Walks the sibling list in turn; add makes one node per byte value under a parent, so there are
// at most 256 to look at.
uint32_t ReadingTable::child(uint32_t node, unsigned char byte) const
{
    for (uint32_t c = nodes_[node].firstChild; c != kNone; c = nodes_[c].nextSibling)
        if (nodes_[c].byte == byte)
            return c;
    return kNone;
}

void ReadingTable::add(const std::string& surface, const std::string& kana, uint8_t origin)
{
    if (surface.empty())
        return;
    uint32_t node = 0;
    for (const char ch : surface) {
        const auto byte = static_cast<unsigned char>(ch);
        uint32_t next = child(node, byte);
        if (next == kNone) {
            next = static_cast<uint32_t>(nodes_.size());
            Node n;
            n.byte = byte;
            n.nextSibling = nodes_[node].firstChild;
            nodes_.push_back(n);
            // Reached by index, since push_back may have moved the nodes and a reference taken
            // before it would dangle.
            nodes_[node].firstChild = next;
        }
        node = next;
    }
    // A known surface is overwritten in place, so the entry keeps its index and the table its
    // size.
    if (nodes_[node].entry != kNone) {
        entries_[nodes_[node].entry].kana = kana;
        origins_[nodes_[node].entry] = origin;
        return;
    }
    nodes_[node].entry = static_cast<uint32_t>(entries_.size());
    entries_.push_back({surface, kana});
    origins_.push_back(origin);
}

void ReadingTable::merge(const ReadingTable& other)
{
    for (std::size_t i = 0; i < other.entries_.size(); ++i)
        add(other.entries_[i].surface, other.entries_[i].kana, other.origins_[i]);
}

// Remembers the last complete surface while walking on for a longer one. With the built-in
// readings, お降りの方 first matches お降り at 9 bytes, then the whole at 15; お降りください fails inside く and
// keeps the 9. The kana pointer leads into entries_, so a later add can invalidate it.
std::optional<ReadingTable::Match> ReadingTable::longestAt(std::string_view text) const
{
    std::optional<Match> best;
    uint32_t node = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        node = child(node, static_cast<unsigned char>(text[i]));
        if (node == kNone)
            break;
        if (nodes_[node].entry != kNone)
            best = Match{i + 1, &entries_[nodes_[node].entry].kana, origins_[nodes_[node].entry]};
    }
    return best;
}

const ReadingTable& builtInReadings()
{
    static const ReadingTable table = [] {
        ReadingTable t;
        const std::pair<const char*, const char*> kReadings[] = {
            // Announcement phrases the dictionary reads another way (オフリ, ホー, ゴバライ).
            {"お降りの方", "オオリノカタ"},
            {"お降り", "オオリ"},
            {"不自由な方", "フジユーナカタ"},
            {"お越しの方", "オコシノカタ"},
            {"後払い", "アトバライ"},
            {"前払い", "マエバライ"},
            {"次は", "ツギワ"},
            {"停まります", "トマリマス"},
            {"停まる", "トマル"},
            {"峠道", "トーゲミチ"},
            // Words of stop names the dictionary lacks and reads kanji by kanji (ナマキョー).
            {"生協", "セイキョー"},
        };
        for (const auto& [surface, kana] : kReadings)
            t.add(surface, kana);
        return t;
    }();
    return table;
}

const std::vector<WordReading>& builtInWordReadings()
{
    // 〜行き of a destination is read ユキ on buses; the dictionary gives イキ.
    static const std::vector<WordReading> readings = {{"行き", "名詞,接尾", "ユキ"}};
    return readings;
}

std::string toKatakana(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto [cp, n] = codePointAt(text, i);
        // Hiragana lies 0x60 below katakana: あ U+3042 becomes ア U+30A2. The marks ゝ and ゞ shift
        // the same way, to ヽ and ヾ.
        if ((cp >= 0x3041 && cp <= 0x3096) || cp == 0x309D || cp == 0x309E)
            cp += 0x60;
        // A U+FFFD really written in the text is 3 bytes long, so length 1 singles out a broken
        // byte.
        if (cp == U'\uFFFD' && n == 1)
            out += text[i]; // a broken byte passes unchanged
        else
            appendUtf8(out, cp);
        i += n;
    }
    return out;
}

bool isKatakana(std::string_view text)
{
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size();) {
        const auto [cp, n] = codePointAt(text, i);
        // The gap between the ranges is U+30FB, the middle dot, which is refused; U+30FC is ー.
        // Broken bytes arrive as U+FFFD and fail here too.
        if (!((cp >= 0x30A1 && cp <= 0x30FA) || (cp >= 0x30FC && cp <= 0x30FE)))
            return false;
        i += n;
    }
    return true;
}

std::vector<Reading> parseUserReadings(std::string_view bytes)
{
    // Holds the converted text for the whole loop, as the views below point into it.
    const std::string text = textOfUserFile(bytes);
    std::vector<Reading> out;
    std::size_t start = 0;
    while (start < text.size()) {
        // Splitting at either character makes CR LF yield an extra empty line, which is skipped
        // below.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        // The first comma divides the line; a second one falls into the reading, where isKatakana
        // refuses it.
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            continue;
        const std::string_view surface = trimmed(line.substr(0, comma));
        const std::string_view reading = trimmed(line.substr(comma + 1));
        // The prefix is shorter than its side only when that side exceeds the limit: 32 characters
        // of surface pass, 33 do not.
        if (utf8Prefix(surface, kMaxUserSurfaceChars).size() < surface.size()
            || utf8Prefix(reading, kMaxUserReadingChars).size() < reading.size())
            continue;
        const std::string kana = toKatakana(reading);
        if (surface.empty() || !isKatakana(kana))
            continue;
        // Repeated surfaces are kept in file order, so when they are added in that order the last
        // one wins.
        out.push_back({std::string(surface), kana});
    }
    return out;
}

} // namespace platform
