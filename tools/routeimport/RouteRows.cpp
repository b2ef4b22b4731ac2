/*
 * Turns a feed's route list into editable table rows, and turns the edited rows back into the
 * choices an import takes. Nothing is kept between calls: selectionOf runs each ticked row's
 * number text through checkNumber, and filesInTheWay works on choices of the kind selectionOf
 * returns. Problems come back as text for the user rather than as exceptions, and an empty problem
 * string means success.
 */
#include "tools/routeimport/RouteRows.h"

#include "platform/files/FileLookup.h"
#include "platform/files/FileStore.h"
#include "tools/routeimport/ImportMessages.h"

#include <filesystem>
#include <map>

namespace routeimport {
namespace {

// The range message in checkNumber spells this bound out too, so both change together. Ten times
// one more than it, plus 9, must also fit a long, because checkNumber goes on multiplying after
// the limit is passed.
constexpr int kHighestNumber = 99999;

// The digit at the start of `text` (ASCII or full-width) and its length in bytes; -1 if none.
std::pair<int, size_t> digitAt(std::string_view text)
{
    // Reads the first byte unchecked, so the text must not be empty; checkNumber's loop condition
    // sees to that.
    if (text[0] >= '0' && text[0] <= '9')
        return {text[0] - '0', 1};
    // U+FF10..U+FF19 are EF BC 90..99.
    if (text.size() >= 3 && text.substr(0, 2) == "\xEF\xBC") {
        // Plain char may be signed, and then a byte of 0x90 or more would compare as negative and
        // never match the range below.
        const auto third = static_cast<unsigned char>(text[2]);
        if (third >= 0x90 && third <= 0x99)
            return {third - 0x90, 3};
    }
    // The length is 0 here, so a caller must stop: removing that prefix would loop forever.
    return {-1, 0};
}

std::string_view trimmed(std::string_view text)
{
    // ASCII blanks and the ideographic space (U+3000, E3 80 80) an input method types.
    for (;;) {
        // One blank goes per turn, so ASCII and ideographic blanks may be mixed in any order.
        // substr(0, 3) is clamped on short text, but size() - 3 would wrap around, hence the size
        // test on the last branch.
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        else if (text.substr(0, 3) == "\xE3\x80\x80")
            text.remove_prefix(3);
        else if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        else if (text.size() >= 3 && text.substr(text.size() - 3) == "\xE3\x80\x80")
            text.remove_suffix(3);
        else
            return text;
    }
}

} // namespace

std::vector<RouteRow> rowsOf(const std::vector<gtfs::RouteInfo>& routes)
{
    std::vector<RouteRow> rows;
    rows.reserve(routes.size());
    for (const gtfs::RouteInfo& r : routes) {
        RouteRow row;
        row.routeId = r.routeId;
        row.importable = r.refusal.empty();
        // A feed number of 0 or less leaves the cell empty, so checkNumber will ask for a number
        // if the row is ticked as it stands.
        row.number = row.importable && r.number > 0 ? std::to_string(r.number) : std::string();
        row.name = r.name;
        row.stretch = r.stops > 0 ? r.firstStop + " → " + r.lastStop : std::string();
        row.stops = r.stops;
        row.trips = r.trips;
        if (!row.importable)
            row.fares = "取り込めません：" + inJapanese(r.refusal);
        else
            row.fares = r.faresComplete ? "そろっている" : "欠けている";
        rows.push_back(std::move(row));
    }
    return rows;
}

NumberCheck checkNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return {0, "系統番号を入れてください"};
    long value = 0;
    bool tooLarge = false;
    while (!text.empty()) {
        // Either digit form gives the same value: "１２" is two three-byte digits, read as 1 and
        // then 12. A blank between digits is not trimmed, so "1 2" is refused.
        const auto [digit, length] = digitAt(text);
        if (digit < 0)
            return {0, "系統番号は数字で入れてください"};
        value = value * 10 + digit;
        if (value > kHighestNumber) {
            tooLarge = true;
            // For "123456" the value is set to 100000 at the sixth digit, and set back to it at
            // each later digit, so long input cannot overflow. "123456a" still gets the message
            // about digits, not the one about the range.
            value = kHighestNumber + 1; // keeps reading, so that letters after it still count
        }
        text.remove_prefix(length);
    }
    if (tooLarge || value < 1)
        return {0, "系統番号は 1 から 99999 までです"};
    return {static_cast<int>(value), {}};
}

// Rows are taken in table order and the first problem ends the work, dropping the choices gathered
// so far. Numbers in unticked rows are not looked at.
Selection selectionOf(const std::vector<RouteRow>& rows)
{
    Selection s;
    std::map<int, std::string> taken;
    for (const RouteRow& row : rows) {
        if (!row.checked || !row.importable)
            continue;
        const NumberCheck n = checkNumber(row.number);
        if (!n.problem.empty())
            return {{}, "路線 " + row.routeId + "：" + n.problem + "。"};
        // Duplicates are found by value, so "12", "012" and "１２" clash. emplace leaves the earlier
        // entry in place, which is how the message can name both routes.
        const auto [other, fresh] = taken.emplace(n.number, row.routeId);
        if (!fresh)
            return {{},
                    "系統番号 " + std::to_string(n.number) + " が路線 " + other->second + " と路線 " + row.routeId
                        + " に付いています。別の番号にしてください。"};
        gtfs::Choice c;
        c.routeId = row.routeId;
        c.number = n.number;
        s.choices.push_back(std::move(c));
    }
    if (s.choices.empty())
        s.problem = "取り込む路線にチェックを付けてください。";
    return s;
}

// For number 12 this looks for 12.hy3 and 12tp.csv, and lists names without the folder.
std::vector<std::string> filesInTheWay(const std::string& folder, const std::vector<gtfs::Choice>& choices)
{
    std::vector<std::string> found;
    for (const gtfs::Choice& c : choices)
        for (const char* suffix : {".hy3", "tp.csv"}) {
            // As the import: a file of the name in another case is the one it would replace.
            const std::string path = platform::findFoldingCase(
                (std::filesystem::path(folder) / (std::to_string(c.number) + suffix)).string());
            if (platform::pathExists(path))
                found.push_back(std::filesystem::path(path).filename().string());
        }
    return found;
}

} // namespace routeimport
