/*
 * Turns the text of a fare table into rows and rows back into text. Reading goes from readCsv
 * through parseRow, which sends the first field to storedName and the others to parseInt16. Names
 * are kept as they read back from Shift-JIS, and each name this alters can be reported to the
 * caller. The first fault ends the reading with a CsvError that carries its line and column; a
 * NameError is turned into one on the way.
 */
#include "tools/hy3conv/FareCsv.h"

#include "platform/text/ShiftJis.h"
#include "platform/text/Utf8.h"
#include "tools/hy3conv/CsvReader.h"
#include "widgets/FullWidth.h"

#include <algorithm>
#include <charconv>

namespace farecsv {
namespace {

constexpr int kNameColumn = 1;
constexpr int kTicketColumn = 2;
constexpr int kFirstFareColumn = 3;
constexpr int kLastFareColumn = kFirstFareColumn + kFareCount - 1;

// For the number columns only: column 3 is "fare 1" and column 5 "fare 3".
std::string cellName(int column)
{
    if (column == kTicketColumn) return "ticket number";
    return "fare " + std::to_string(column - kFirstFareColumn + 1);
}

int16_t parseInt16(const CsvField& f)
{
    const std::string_view s = platform::trimBlanks(f.text);
    std::string_view digits = s;
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a "+". A second sign, as in
    // "+-5", then fails the check for a leading digit.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    long long v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // All of the text must be used up, so "12.5" is refused at the point. For a number too big
    // even for long long, from_chars still moves past all its digits, so it is reported as too
    // large and not as no number.
    const bool allDigits = !digits.empty() && digits.front() >= '0' && digits.front() <= '9'
        && end == digits.data() + digits.size();
    if (!allDigits || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw CsvError(f.line, f.column, cellName(f.column) + ": \"" + f.text + "\" is not a whole number");
    if (negative) v = -v;
    // The range is checked after the sign is applied, since -32768 fits but 32768 does not. `ec`
    // is needed as well because from_chars leaves `v` at 0 when it overflows.
    if (ec == std::errc::result_out_of_range || v < -32768 || v > 32767)
        throw CsvError(f.line, f.column,
                       cellName(f.column) + ": " + std::string(s) + " does not fit in 16 bits (-32768 to 32767)");
    return static_cast<int16_t>(v);
}

// Checks the name character by character, so the one without a Shift-JIS form can be named,
// and returns the name the fare file holds; `change` tells how it differs from the table's.
std::string storedName(const CsvField& f, NameForm form, NameChange& change)
{
    // Widening comes first, so the Shift-JIS check sees the characters that will be stored.
    const std::string s = form == NameForm::FullWidth ? toFullWidth(f.text) : f.text;
    std::string stored;
    try {
        stored = shiftJisStopName(s, change.lookAlikes);
    } catch (const NameError& e) {
        throw CsvError(f.line, f.column, std::string("stop name: ") + e.what());
    }
    change.line = f.line;
    change.column = f.column;
    change.written = f.text;
    change.stored = stored;
    change.widened = s != f.text;
    return stored;
}

// Needs a record with at least one field. A changed name is noted before the numbers are read, so
// `changes` may already hold an entry for a row that then fails.
FareRow parseRow(const CsvRecord& rec, NameForm form, std::vector<NameChange>* changes)
{
    FareRow row;
    NameChange change;
    row.StopName = storedName(rec.fields.front(), form, change);
    if (changes && change.stored != change.written)
        changes->push_back(std::move(change));
    if (rec.fields.size() < 2 || platform::trimBlanks(rec.fields[1].text).empty())
        throw CsvError(rec.line, kTicketColumn, "ticket number: missing");
    row.TicketNumber = parseInt16(rec.fields[1]);
    // `c` counts columns from 1, so column 5 is fields[4] and fills fare 3. Blank cells are passed
    // over before the limit is checked, so empty cells after the last fare column do no harm.
    for (size_t c = kFirstFareColumn; c <= rec.fields.size(); ++c) {
        const CsvField& f = rec.fields[c - 1];
        if (platform::trimBlanks(f.text).empty())
            continue;
        if (f.column > kLastFareColumn)
            throw CsvError(f.line, f.column, "more than 150 fares");
        row.Fares(f.column - kFirstFareColumn + 1) = parseInt16(f);
    }
    return row;
}

} // namespace

// Works one character at a time, so the message can name the one that fails. `lookAlikes` is added
// to and not cleared, and each pair goes in once however often the character occurs.
std::string shiftJisStopName(std::string_view s, std::vector<std::pair<std::string, std::string>>& lookAlikes)
{
    std::string stored;
    for (size_t i = 0; i < s.size();) {
        const size_t n = platform::decodeUtf8At(s, i).second;
        if (n == 0)
            throw NameError("not valid UTF-8");
        const std::string ch(s.substr(i, n));
        const std::string sjis = platform::toShiftJis(ch);
        // toShiftJis answers "?" for a character it cannot store, so only a "?" that was really
        // written may pass.
        if (ch != "?" && sjis == "?")
            throw NameError("\"" + ch + "\" has no Shift-JIS form");
        const std::string back = platform::fromShiftJis(sjis);
        if (back != ch && std::find(lookAlikes.begin(), lookAlikes.end(), std::pair{ch, back}) == lookAlikes.end())
            lookAlikes.emplace_back(ch, back);
        stored += back;
        i += n;
    }
    const size_t bytes = platform::toShiftJis(stored).size();
    if (bytes > 0xFFFF)
        throw NameError(std::to_string(bytes) + " bytes in Shift-JIS, at most 65535 fit");
    return stored;
}

// Joins the reasons into one phrase, for example: widened to full width; Shift-JIS stores "a" as
// "b", "c" as "d".
std::string nameChangeMessage(const NameChange& change)
{
    std::string why;
    if (change.widened)
        why = "widened to full width";
    for (size_t i = 0; i < change.lookAlikes.size(); ++i) {
        const auto& [written, stored] = change.lookAlikes[i];
        why += i == 0 ? (why.empty() ? "Shift-JIS stores " : "; Shift-JIS stores ") : ", ";
        why += "\"" + written + "\" as \"" + stored + "\"";
    }
    return "stop name \"" + change.written + "\" is stored as \"" + change.stored + "\" (" + why + ")";
}

std::vector<FareRow> parseFareCsv(std::string_view text, NameForm form, std::vector<NameChange>* changes)
{
    // Left in place, the mark would become part of the first field and hide a "#" that starts a
    // comment line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") // a byte-order mark, as spreadsheets write
        text.remove_prefix(3);
    const std::vector<CsvRecord> records = readCsv(text);
    std::vector<FareRow> rows;
    rows.reserve(records.size());
    for (const CsvRecord& rec : records) {
        // Tested before the record is read, so exactly kTableRows rows pass and the next one is
        // refused at its own line.
        if (rows.size() == static_cast<size_t>(kTableRows))
            throw CsvError(rec.line, kNameColumn, "more than 301 rows");
        rows.push_back(parseRow(rec, form, changes));
    }
    return rows;
}

std::string fareCsvText(const std::vector<FareRow>& rows)
{
    std::string out = kCsvHeader;
    out += '\n';
    for (const FareRow& r : rows) {
        out += csvField(r.StopName);
        out += ',';
        out += std::to_string(r.TicketNumber);
        // Zeros at the end are left out, those in between are kept because the position gives the
        // fare its number: 100, 0, 200, 0 is written as 100,0,200. With no fares at all the line
        // ends after the ticket number.
        int last = kFareCount;
        while (last > 0 && r.Fares(last) == 0) --last;
        for (int k = 1; k <= last; ++k) {
            out += ',';
            out += std::to_string(r.Fares(k));
        }
        out += '\n';
    }
    return out;
}

} // namespace farecsv
