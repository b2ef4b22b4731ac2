/*
 * Builds the contents of an import's side files as strings and leaves writing them to the caller.
 * For a route, tapeFileBytes gives the announcement lines and stopReadings the readings, which
 * mergedReadingFile then adds to the text of an existing file; routeIndexFile merges the imported
 * routes into the index. A name or reading that has to be left out becomes a line in `reports`,
 * while an index that cannot be read throws FeedError. Announcements and readings both pass stop
 * names through asAnnounced, so that a reading's key matches the text spoken.
 */
#include "tools/hy3conv/GtfsFiles.h"

#include "platform/text/ShiftJis.h"
#include "platform/text/Utf8.h"
#include "tools/hy3conv/CsvReader.h"
#include "tools/hy3conv/FareCsv.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace gtfs {
namespace {

constexpr int kOrdinaryStopSound = 1;
constexpr int kTerminalSound = 3;

// A text as the announcement file holds it: that file knows quotes only around the whole text,
// so a quote within is written as ”.
std::string asAnnounced(std::string text)
{
    // The replacement holds no '"' byte, so searching again from the same place moves on to the
    // next quote and the loop ends.
    for (size_t i = 0; (i = text.find('"', i)) != std::string::npos;)
        text.replace(i, 1, "”");
    return text;
}

// A comma would start the next field, so a text with one is quoted whole. No escaping is needed,
// as asAnnounced has already removed the inner quotes.
std::string tapeField(std::string text)
{
    text = asAnnounced(std::move(text));
    return text.find(',') != std::string::npos ? "\"" + text + "\"" : text;
}

std::string tapeLine(const std::string& text, int link, int sound)
{
    return tapeField(text) + "," + std::to_string(link) + "," + std::to_string(sound) + "\r\n";
}

} // namespace

// `rows` must not be empty, since the last row names the destination. Three rows give the
// greeting, one "次は、" line and the terminal's line; a single row gives the greeting and the
// terminal's line.
std::string tapeFileBytes(const std::string& routeName, int number, const std::vector<FareRow>& rows,
                          std::vector<std::string>& reports)
{
    // The fallback, such as "12系統" for number 12. It stays in place when the route name is empty,
    // holds a control character or makes shiftJisStopName throw.
    std::string name = std::to_string(number) + "系統";
    // A line break in the name would split the greeting into two lines. The cast matters where
    // char is signed: bytes of UTF-8 text from 0x80 up would be negative there and pass for
    // control characters.
    const bool control = std::any_of(routeName.begin(), routeName.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (control)
        reports.push_back(
            "the route name is left out of the greeting: it holds a line break or another control character");
    else if (!routeName.empty()) {
        std::vector<std::pair<std::string, std::string>> lookAlikes;
        try {
            name = farecsv::shiftJisStopName(routeName, lookAlikes);
        } catch (const farecsv::NameError& e) {
            reports.push_back("the route name \"" + routeName + "\" is left out of the greeting: " + e.what());
        }
    }
    std::string text =
        tapeLine("ご乗車ありがとうございます。このバスは、" + name + "、" + rows.back().StopName + "行きです。", 0, 0);
    // Starts at 1 because the bus sets out from row 0, and stops one short of the end because the
    // last stop gets its own line below.
    for (size_t e = 1; e + 1 < rows.size(); ++e)
        text += tapeLine("次は、" + rows[e].StopName + "です。", 1, kOrdinaryStopSound);
    text += tapeLine("次は終点、" + rows.back().StopName + "です。", 1, kTerminalSound);
    return platform::toShiftJis(text);
}

// `stops` and `rows` of the route are read with the same index, so they must describe the same
// stops in the same order.
std::vector<platform::Reading> stopReadings(const Feed::Data& d, const ConvertedRoute& route,
                                            std::vector<std::string>& reports)
{
    std::vector<platform::Reading> out;
    std::vector<std::string> unread;
    for (size_t e = 0; e < route.stops.size(); ++e) {
        const FeedStop& stop = d.stops[route.stops[e]];
        // Kept under the name as the voice is given it in the announcement file.
        const std::string surface = asAnnounced(route.rows[e].StopName);
        // A reading given for the stop's id goes before one given for its name. The name looked up
        // is the feed's own, not the form in the fare row, which may differ.
        const std::string* reading = nullptr;
        if (const auto byId = d.readingOfStop.find(stop.id); byId != d.readingOfStop.end())
            reading = &byId->second;
        else if (const auto byName = d.readingOfName.find(stop.name); byName != d.readingOfName.end())
            reading = &byName->second;
        if (reading == nullptr || surface.empty()) {
            // A stop served twice is listed once.
            if (std::find(unread.begin(), unread.end(), surface) == unread.end())
                unread.push_back(surface);
            continue;
        }
        // Converted before the comparison, so that さくら and サクラ count as one reading and raise no
        // conflict.
        const std::string kana = platform::toKatakana(*reading);
        // One surface can have one reading: the first stop's is kept, and a later stop with the
        // same name is reported only if it reads differently.
        const auto same = std::find_if(out.begin(), out.end(), [&](const auto& r) { return r.surface == surface; });
        if (same != out.end()) {
            if (same->kana != kana)
                reports.push_back("\"" + surface + "\" reads both " + same->kana + " and " + kana + "; " + same->kana
                                  + " is kept");
            continue;
        }
        // The first reason that applies is the one reported. A prefix cut to the limit that is
        // shorter than the whole text shows that the text is too long. front() and back() need a
        // surface that is not empty, which the test above ensures.
        std::string why;
        if (!platform::isKatakana(kana) || kana.empty())
            why = "the reading \"" + *reading + "\" is not kana only";
        else if (platform::utf8Prefix(kana, platform::kMaxUserReadingChars).size() < kana.size())
            why = "the reading is longer than " + std::to_string(platform::kMaxUserReadingChars) + " characters";
        else if (platform::utf8Prefix(surface, platform::kMaxUserSurfaceChars).size() < surface.size())
            why = "the name is longer than " + std::to_string(platform::kMaxUserSurfaceChars) + " characters";
        else if (surface.find(',') != std::string::npos || surface.front() == '#' || surface.front() == ' '
                 || surface.back() == ' ' || surface.front() == '"')
            why = "a reading file cannot hold the name";
        if (!why.empty()) {
            reports.push_back("no reading for \"" + surface + "\": " + why);
            continue;
        }
        out.push_back({surface, kana});
    }
    // Without translations in the feed every stop would be listed here, so the remark is made only
    // when the feed has some.
    if (!unread.empty() && d.hasTranslations) {
        std::string list;
        for (size_t i = 0; i < unread.size(); ++i) {
            if (i > 0)
                list += ", ";
            list += unread[i];
        }
        reports.push_back("the feed gives no reading (ja-Hrkt) for " + list);
    }
    return out;
}

std::optional<std::string> mergedReadingFile(std::string_view existing, const std::vector<platform::Reading>& readings,
                                             std::vector<std::string>& reports)
{
    std::map<std::string, std::string> own;
    // If the file reads a name twice, the later line is the one compared with the feed.
    for (const platform::Reading& r : platform::parseUserReadings(existing))
        own[r.surface] = r.kana;
    std::string added;
    for (const platform::Reading& r : readings) {
        const auto it = own.find(r.surface);
        if (it != own.end()) {
            if (it->second != r.kana)
                reports.push_back("yomi.csv already reads \"" + r.surface + "\" as " + it->second + "; the feed's "
                                  + r.kana + " is not added");
            continue;
        }
        // Remembered at once, so a name that occurs twice in `readings` is added once.
        own.emplace(r.surface, r.kana);
        added += r.surface + "," + r.kana + "\r\n";
    }
    // Tells the caller that the file can stay as it is.
    if (added.empty())
        return std::nullopt;
    std::string out(existing);
    // Without this the first added line would run on from a last line that has no line end.
    if (!out.empty() && out.back() != '\n' && out.back() != '\r')
        out += "\r\n";
    // A file the user keeps in Shift-JIS stays in it: the readers tell the encoding by the bytes.
    out += !existing.empty() && !platform::isUtf8(existing) ? platform::toShiftJis(added) : added;
    return out;
}

std::string routeIndexFile(std::string_view existing, const std::vector<IndexLine>& lines)
{
    // Keyed by number, the map both sorts the lines and lets an imported route replace the old
    // line of its number.
    std::map<int, std::string> byNumber;
    // Left in place, the mark would be part of the first field, which would then match neither
    // "number" nor a route number.
    if (existing.substr(0, 3) == "\xEF\xBB\xBF")
        existing.remove_prefix(3);
    try {
        for (const farecsv::CsvRecord& rec : farecsv::readCsv(existing)) {
            const std::string& first = rec.fields.front().text;
            // The old header is dropped, as a fresh one is written below.
            if (first == "number")
                continue;
            int n = 0;
            const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), n);
            // The whole field must be a number: "12a" stops the merge with an error, so a file of
            // some other kind is not taken for an index.
            if (ec != std::errc() || end != first.data() + first.size())
                throw FeedError("routes.csv: line " + std::to_string(rec.line) + ": \"" + first
                                + "\" is not a route number");
            // Rebuilt from the parsed fields with quotes where csvField puts them; fields beyond
            // the known columns are carried along.
            std::string line;
            for (size_t i = 0; i < rec.fields.size(); ++i) {
                if (i > 0)
                    line += ',';
                line += farecsv::csvField(rec.fields[i].text);
            }
            byNumber[n] = line;
        }
    } catch (const farecsv::CsvError& e) {
        throw FeedError(std::string("routes.csv: ") + e.what());
    }
    // Comes after the old lines are in the map, so the imported ones win. With 5 and 12 in the
    // file and 12 and 30 imported, the result holds 5 as it was, the new 12, and 30.
    for (const IndexLine& l : lines)
        byNumber[l.number] = std::to_string(l.number) + "," + farecsv::csvField(l.routeId) + ","
                             + farecsv::csvField(l.name) + "," + farecsv::csvField(l.firstStop) + ","
                             + farecsv::csvField(l.lastStop) + "," + std::to_string(l.stops);
    std::string out = std::string(kIndexHeader) + "\n";
    for (const auto& [n, line] : byNumber)
        out += line + "\n";
    return out;
}

} // namespace gtfs
