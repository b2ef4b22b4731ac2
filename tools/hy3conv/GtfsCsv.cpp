/*
 * Splits CSV text that arrives in pieces into records and hands on the wanted columns. feed
 * appends a piece to buf_, parse consumes the records that are complete, and the unfinished rest
 * waits for the next piece; finish parses that rest with the end of the text known. The first line
 * that is not empty goes to header, which ties file columns to wanted slots, and each later one
 * fills row_ for onRow_. Field values are views into buf_ or unquoted_, so they hold only during
 * the callback. Call finish once, after the last feed.
 */
#include "tools/hy3conv/GtfsCsv.h"

#include "platform/text/Utf8.h"
#include "tools/hy3conv/GtfsImport.h"

#include <algorithm>

namespace gtfs {

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Where the unquoted field starting at i ends: at a comma, a line end or the end of the text;
// with `toLineEnd`, at a line end, a quote or the end of the text.
size_t fieldEnd(std::string_view text, size_t i, bool toLineEnd = false)
{
    const char* p = text.data();
    const size_t n = text.size();
    // Neither stop character may lie above ',' (0x2C), or the quick test in the loop would run
    // past it; '"' is 0x22.
    const char stop = toLineEnd ? '"' : ',';
    while (i < n) {
        const char c = p[i];
        // Bytes above ',' are never special: most of a field is skipped by this one test.
        if (static_cast<unsigned char>(c) > ',' || (c != stop && c != '\n' && c != '\r'))
            ++i;
        else
            break;
    }
    return i;
}

// ORs the bytes together, so the top bit survives if one byte has it. This spares plain ASCII
// fields the full UTF-8 check in parse.
bool isAscii(std::string_view s)
{
    unsigned char any = 0;
    for (const char c : s)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

} // namespace

// The three vectors run parallel to wanted_ and keep their size from here on. A 0 in columns_
// means that the header has not named the column.
CsvTable::CsvTable(std::string file, std::vector<std::string> wanted, size_t required,
                   std::function<void(const CsvRow&)> onRow)
    : file_(std::move(file)), wanted_(std::move(wanted)), required_(required), onRow_(std::move(onRow))
{
    row_.fields_.resize(wanted_.size());
    row_.columns_.assign(wanted_.size(), 0);
    unquoted_.resize(wanted_.size());
}

void CsvTable::fault(int line, int column, const std::string& what) const
{
    throw FeedError(file_ + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
}

void CsvTable::feed(std::string_view piece)
{
    if (!started_) {
        // A byte-order mark may be split over the first pieces only in theory; wait for three bytes.
        buf_.append(piece);
        // A table of fewer than three bytes stays in buf_ until finish parses it.
        if (buf_.size() < 3)
            return;
        started_ = true;
        if (buf_.compare(0, 3, "\xEF\xBB\xBF") == 0)
            buf_.erase(0, 3);
    } else {
        buf_.append(piece);
    }
    // parse returns the start of the first incomplete record, and everything before it is dropped.
    // A record cut by the end of a piece is therefore read again from its start. Views into buf_
    // are invalid after the erase.
    const size_t used = parse(0, false);
    buf_.erase(0, used);
}

void CsvTable::finish()
{
    if (!started_) {
        started_ = true;
        if (buf_.compare(0, 3, "\xEF\xBB\xBF") == 0)
            buf_.erase(0, 3);
    }
    // With atEnd set, the end of the text closes the last record, so a final line needs no line
    // end.
    parse(0, true);
    buf_.clear();
    // Reached for an empty table and for one made of empty lines, as parse skips those without
    // calling header.
    if (!haveHeader_)
        throw FeedError(file_ + ": the table is empty (no header row)");
}

// Wanted "stop_id", "stop_name" and a header "stop_name,x,stop_id" give columns_ {3, 1},
// slotOfColumn_ {1, -1, 0} and lastWanted_ 3.
void CsvTable::header(const std::vector<std::string_view>& names)
{
    slotOfColumn_.assign(names.size(), -1);
    for (size_t c = 0; c < names.size(); ++c) {
        const std::string_view n = platform::trimBlanks(names[c]);
        // The test for 0 makes the first of two columns with the same name count; the later one
        // keeps slot -1 and is ignored.
        for (size_t w = 0; w < wanted_.size(); ++w)
            if (n == wanted_[w] && row_.columns_[w] == 0) {
                row_.columns_[w] = static_cast<int>(c + 1);
                slotOfColumn_[c] = static_cast<int>(w);
            }
    }
    haveHeader_ = true;
    lastWanted_ = 0;
    for (const int c : row_.columns_)
        lastWanted_ = std::max(lastWanted_, static_cast<size_t>(c));
    for (size_t w = 0; w < required_; ++w)
        if (row_.columns_[w] == 0)
            throw FeedError(file_ + ": the header has no column " + wanted_[w]);
}

// Gives up with recordStart whenever the text runs out before the record's end is certain, unless
// atEnd. Nothing has been handed on by then and line_ is unchanged, so the next attempt starts
// from the same state.
size_t CsvTable::parse(size_t pos, bool atEnd)
{
    const std::string_view text(buf_);
    std::vector<std::string_view> names; // the header's fields
    while (pos < text.size()) {
        const size_t recordStart = pos;
        const int recordLine = line_;
        // A working count for this attempt; it reaches line_ only once the record is complete, or
        // a record read twice would count its lines twice.
        int line = line_;
        if (isLineEnd(text[pos])) { // an empty line
            // A CR that ends the piece may belong to a CR LF. Consuming it now would make the LF
            // look like another empty line and put the line count one too high.
            if (text[pos] == '\r' && pos + 1 == text.size() && !atEnd)
                return recordStart;
            pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2u : 1u;
            ++line_;
            continue;
        }
        // A record shorter than the header must leave "" in its missing fields, not views from the
        // record before.
        for (auto& f : row_.fields_)
            f = {};
        names.clear();
        size_t column = 0;
        for (;;) {
            ++column;
            // -2 marks a header field, -1 a column that was not asked for or lies beyond the
            // header, and 0 or more the wanted index.
            const int slot = !haveHeader_ ? -2 : column <= slotOfColumn_.size() ? slotOfColumn_[column - 1] : -1;
            std::string_view value;
            if (pos < text.size() && text[pos] == '"') {
                const int fieldLine = line;
                const size_t open = pos++;
                bool doubled = false;
                for (;;) {
                    if (pos >= text.size()) {
                        if (!atEnd)
                            return recordStart;
                        fault(fieldLine, static_cast<int>(column), "the quoted field is not closed");
                    }
                    if (text[pos] == '"') {
                        // A quote as the last byte may close the field or be the first of a
                        // doubled pair; the next piece decides.
                        if (pos + 1 >= text.size() && !atEnd)
                            return recordStart;
                        if (pos + 1 < text.size() && text[pos + 1] == '"') {
                            doubled = true;
                            pos += 2;
                            continue;
                        }
                        break;
                    }
                    // The CR of a CR LF is passed over, and the LF after it counts the line, so
                    // the pair counts once.
                    if (text[pos] == '\n' || (text[pos] == '\r' && (pos + 1 >= text.size() || text[pos + 1] != '\n')))
                        ++line;
                    ++pos;
                }
                value = text.substr(open + 1, pos - open - 1);
                ++pos; // the closing quote
                if (pos < text.size() && text[pos] != ',' && !isLineEnd(text[pos]))
                    fault(line, static_cast<int>(column), "text after the closing quote");
                // A view cannot leave out characters, so the field is copied with each pair
                // reduced to one quote: a""b becomes a"b. Each slot has its own string, so two
                // such fields in one record do not overwrite each other.
                if (doubled && slot >= 0) {
                    std::string& u = unquoted_[static_cast<size_t>(slot)];
                    u.clear();
                    for (size_t i = 0; i < value.size(); ++i) {
                        u += value[i];
                        if (value[i] == '"')
                            ++i;
                    }
                    value = u;
                }
            } else {
                const size_t start = pos;
                pos = fieldEnd(text, pos);
                // An unquoted field that touches the end of the piece may go on in the next one.
                if (pos >= text.size() && !atEnd)
                    return recordStart;
                value = text.substr(start, pos - start);
            }
            if (slot >= 0) {
                // Columns that were not asked for are not checked, so bad text in them does not
                // stop the import.
                if (!isAscii(value) && !platform::isUtf8(value))
                    fault(line, static_cast<int>(column), "the text is not UTF-8 (a feed's tables are UTF-8)");
                row_.fields_[static_cast<size_t>(slot)] = value;
            } else if (slot == -2) {
                names.push_back(value);
            }
            if (pos < text.size() && text[pos] == ',') {
                ++pos;
                // Past the last column asked for, the rest of a line without quotes is skipped whole.
                if (haveHeader_ && column >= lastWanted_) {
                    // With a quote ahead the fields are still parsed singly, because a quoted
                    // field may hold a line break that does not end the record.
                    const size_t end = fieldEnd(text, pos, true);
                    if (end < text.size() && text[end] != '"')
                        pos = end;
                    else if (end >= text.size() && !atEnd)
                        return recordStart;
                    else
                        continue;
                } else {
                    continue;
                }
            }
            if (pos >= text.size()) {
                if (!atEnd)
                    return recordStart;
                break;
            }
            // A line end: CR at the very end of a piece may be the first half of CR LF.
            if (text[pos] == '\r' && pos + 1 >= text.size() && !atEnd)
                return recordStart;
            pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2u : 1u;
            ++line;
            break;
        }
        line_ = line;
        if (!haveHeader_) {
            header(names);
        } else {
            // A record may span lines through its quoted fields; its first line is the one
            // reported.
            row_.line_ = recordLine;
            // Quoted "" counts as empty too. The header check has made sure that these columns
            // exist, so columns_ gives a real position for the message.
            for (size_t w = 0; w < required_; ++w)
                if (row_.fields_[w].empty())
                    fault(recordLine, row_.columns_[w], wanted_[w] + " is empty");
            onRow_(row_);
        }
    }
    return pos;
}

} // namespace gtfs
