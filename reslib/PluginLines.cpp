/*
 * Turns a plug-in file's bytes into sections in two calls: decodeText makes UTF-8 text of them,
 * then readSections cuts that text into lines. The first line goes to checkFirstLine; the rest go
 * through a SectionReader, which adds to the last section opened, either an Entry or, in
 * [comment], a line of its Note. Values are stored as trimmed text and not judged here; that falls
 * to Keys, once the whole file has been read. A fault ends the reading at once through fail.
 */
#include "reslib/PluginLines.h"

#include "platform/text/ShiftJis.h"
#include "platform/text/Utf8.h"
#include "reslib/PluginKeys.h"
#include "reslib/TicketPlugin.h"

#include <algorithm>
#include <array>
#include <utility>

namespace reslib::plugin {

// parseTicketPlugin catches the Broken thrown here and copies its line and reason into its result;
// a call made outside that try block would let it escape.
void fail(int line, std::string reason) { throw Broken{line, std::move(reason)}; }

namespace {

constexpr size_t kMaxCommentLineBytes = 256;
constexpr size_t kMaxCommentLines = 64;
constexpr size_t kMaxCommentBytes = 4096;

// UTF-16: a byte-order mark, or the zero bytes that every other byte of ASCII text is.
bool looksLikeUtf16(std::string_view bytes)
{
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        return true;
    const std::string_view head = bytes.substr(0, 64);
    size_t zeros[2] = {0, 0};
    for (size_t i = 0; i < head.size(); ++i)
        if (head[i] == '\0')
            ++zeros[i % 2];
    const size_t pairs = head.size() / 2;
    // Zeros must stand at even offsets only or at odd offsets only, and number at least half of
    // the pairs. Sixteen bytes holding eight ASCII characters, low byte first, give 8 pairs and
    // zeros {0, 8}: 16 >= 8, so they count as UTF-16. Fewer than 8 bytes are too little to judge
    // by.
    return pairs >= 4 && (zeros[0] + zeros[1]) * 2 >= pairs && (zeros[0] == 0 || zeros[1] == 0);
}

} // namespace

std::string decodeText(std::string_view bytes)
{
    // Must come before the UTF-8 check: a zero byte is valid UTF-8, so ASCII stored as UTF-16
    // without a mark could pass that check with its zeros left in the text.
    if (looksLikeUtf16(bytes))
        fail(0, "the file is UTF-16 text: save it as UTF-8 or Shift-JIS");
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (platform::isUtf8(bytes))
        return std::string(bytes);
    std::string text = platform::fromShiftJis(bytes);
    if (text.find("\xEF\xBF\xBD") != std::string::npos)
        fail(0, "the file is neither UTF-8 nor Shift-JIS text");
    return text;
}

void Note::add(std::string_view line, int n)
{
    if (line.size() > kMaxCommentLineBytes)
        fail(n, "a comment line is longer than " + std::to_string(kMaxCommentLineBytes) + " bytes");
    if (platform::trimBlanks(line).empty()) {
        // Kept only when a written line follows. They are held up to the limit, where the next
        // written line is refused anyway.
        if (!lines_.empty() && lines_.size() + blanks_.size() < kMaxCommentLines)
            blanks_.emplace_back(line);
        return;
    }
    // The held blanks count as well, since this line would bring them in: 60 lines and 4 blanks
    // leave no room for another, as 60 + 4 + 1 is 65.
    if (lines_.size() + blanks_.size() + 1 > kMaxCommentLines)
        fail(n, "the comment has more than " + std::to_string(kMaxCommentLines) + " lines");
    for (const std::string& blank : blanks_)
        push(blank);
    blanks_.clear();
    push(line);
    if (bytes_ > kMaxCommentBytes)
        fail(n, "the comment is longer than " + std::to_string(kMaxCommentBytes) + " bytes");
}

std::string Note::text() const
{
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i)
        out += (i == 0 ? "" : "\n") + lines_[i];
    return out;
}

void Note::push(std::string_view line)
{
    // Counted before the line is stored, as the first line has no newline in front: "ab" and then
    // "cde" give 2 + 1 + 3 = 6, the size of what text() returns.
    bytes_ += (lines_.empty() ? 0 : 1) + line.size();
    lines_.emplace_back(line);
}

namespace {

void checkFirstLine(std::string_view line)
{
    // The format's word and its version, with blanks between them and around them.
    const std::string_view first = platform::trimBlanks(line);
    // substr throws when its start lies past the end, so a line shorter than the format's word is
    // cut at its own length and leaves rest empty.
    const std::string_view rest = first.substr(std::min(first.size(), kPluginFormat.size()));
    if (first.substr(0, kPluginFormat.size()) != kPluginFormat || rest.empty() || (rest[0] != ' ' && rest[0] != '\t'))
        fail(1, "the first line must read " + std::string(kPluginFormat) + " " + std::to_string(kPluginVersion));
    if (platform::trimBlanks(rest) != std::to_string(kPluginVersion))
        fail(1, std::string("version ").append(platform::trimBlanks(rest)).append(" of the format is not known"));
}

// Takes one line after the other; a key is checked against its section as soon as it is read, so
// that no file costs more than a look at each of its lines.
class SectionReader {
public:
    void line(std::string_view raw, int n)
    {
        for (char c : raw)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                fail(n, "the line holds a control character");
        const std::string_view t = platform::trimBlanks(raw);
        Section* cur = out_.all.empty() ? nullptr : &out_.all.back();
        // Inside [comment], lines that start with ; or # are text of the note too, and blank ones
        // matter to it, so this must stand before both are skipped below. Only a line starting
        // with [ leaves the section.
        if (cur != nullptr && cur->name == "comment" && (t.empty() || t.front() != '[')) {
            cur->note.add(raw, n);
            return;
        }
        if (t.empty() || t.front() == ';' || t.front() == '#')
            return;
        if (t.front() == '[') {
            header(t, n, cur);
            return;
        }
        const size_t eq = t.find('=');
        if (eq == std::string_view::npos)
            fail(n, "expected key = value");
        const std::string_view key = platform::trimBlanks(t.substr(0, eq));
        if (key.empty())
            fail(n, "the key is missing before =");
        if (cur == nullptr)
            fail(n, "a key before the first section");
        entry(*cur, key, platform::trimBlanks(t.substr(eq + 1)), n);
    }

    Sections take() { return std::move(out_); }

private:
    void header(std::string_view t, int n, const Section* cur)
    {
        if (t.back() != ']')
            fail(n, "a section header must end with ]");
        const std::string name(platform::trimBlanks(t.substr(1, t.size() - 2)));
        static const std::array<std::string_view, 6> known{"ticket", "prints", "barcodes", "companies", "comment", "item"};
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            // Most often a heading meant as words of the section it stands in.
            std::string reason = "[" + name + "] is not a known section: a line that begins with [ opens a section";
            if (cur != nullptr && cur->name == "comment")
                reason += ", so no line of [comment] may begin with [";
            else if (cur != nullptr)
                reason += " and ends [" + cur->name + "]; write a remark as ; " + name;
            fail(n, reason);
        }
        if (name != "item" && out_.find(name) != nullptr)
            fail(n, "[" + name + "] is given twice");
        if (name == "item" && items_++ == kMaxItems)
            fail(n, "more than " + std::to_string(kMaxItems) + " items");
        // The vector may move its sections here, which leaves cur in line() dangling; line() must
        // not use it once header has returned.
        out_.all.push_back(Section{name, n, keysOf(name), 0, {}, {}});
    }

    static void entry(Section& s, std::string_view key, std::string_view value, int n)
    {
        const auto known = std::find(s.keys.begin(), s.keys.end(), key);
        if (known == s.keys.end())
            fail(n, std::string("'").append(key).append("' is not a key of ").append(s.name == "item" ? "an item" : "[" + s.name + "]"));
        // given has 32 bits, so a section's key list may have at most 32 keys; a longer one would
        // shift past the end.
        const uint32_t bit = uint32_t{1} << static_cast<size_t>(known - s.keys.begin());
        // Company names may repeat a key, each entry being one more name, so they are held to a
        // count instead of to the given bits.
        if (s.name == "companies") {
            if (s.entries.size() == kMaxCompanies)
                fail(n, "more than " + std::to_string(kMaxCompanies) + " company names");
        } else if ((s.given & bit) != 0) {
            fail(n, std::string("'").append(key).append("' is given twice in [").append(s.name).append("]"));
        }
        s.given |= bit;
        s.entries.push_back(Entry{std::string(key), std::string(value), n, false});
    }

    Sections out_;
    size_t items_ = 0;
};

} // namespace

Sections readSections(std::string_view text)
{
    SectionReader reader;
    int n = 0;
    // n == 0 lets an empty text through once, so that checkFirstLine refuses it instead of no
    // sections coming back without a fault. A newline at the very end starts no further line.
    for (size_t start = 0; start < text.size() || n == 0;) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view l = text.substr(start, end - start);
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        if (l.find('\r') != std::string_view::npos)
            fail(n + 1, "a line ends with CR alone: lines must end with LF or CR LF");
        if (++n == 1)
            checkFirstLine(l);
        else
            reader.line(l, n);
        start = end + 1;
    }
    return reader.take();
}

} // namespace reslib::plugin
