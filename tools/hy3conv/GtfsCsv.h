#pragma once
// A feed's table read piece by piece as GTFS writes CSV: a header row naming the columns in any
// order, fields optionally in double quotes (holding commas, line breaks and doubled quotes), a
// byte-order mark at the start, lines ended by LF, CR LF or CR. Only the columns asked for are
// handed on, so a table never has to be held whole.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gtfs {

/// One record: the fields of the columns asked for, in the order asked ("" where the header
/// lacks the column or the record ends early).
class CsvRow {
public:
    std::string_view operator[](size_t i) const { return fields_[i]; }
    int line() const { return line_; }
    /// The 1-based position in the record of column i asked for (0 when the header lacks it).
    int column(size_t i) const { return columns_[i]; }

private:
    friend class CsvTable;
    std::vector<std::string_view> fields_;
    std::vector<int> columns_;
    int line_ = 0;
};

class CsvTable {
public:
    /// Reads `file` (named in messages) for the columns named in `wanted`, of which the first
    /// `required` must be in the header and never empty; `onRow` gets every record after the
    /// header. Faults throw FeedError naming file, line and column.
    CsvTable(std::string file, std::vector<std::string> wanted, size_t required,
             std::function<void(const CsvRow&)> onRow);

    /// The next piece of the table's bytes.
    void feed(std::string_view piece);
    /// The table has ended: reads the last record. Throws FeedError when there was no header.
    void finish();

    /// Whether the header names wanted column i (known once the header was read).
    bool has(size_t i) const { return row_.columns_[i] > 0; }

private:
    // Parses the records that lie wholly in buf_ from pos; returns where the first incomplete one begins.
    size_t parse(size_t pos, bool atEnd);
    void header(const std::vector<std::string_view>& names);
    [[noreturn]] void fault(int line, int column, const std::string& what) const;

    std::string file_;
    std::vector<std::string> wanted_;
    size_t required_;
    std::function<void(const CsvRow&)> onRow_;
    std::vector<int> slotOfColumn_; // for every column of the file, the wanted index or -1
    size_t lastWanted_ = 0;         // the highest column asked for that the header has
    bool haveHeader_ = false;
    bool started_ = false;
    std::string buf_;
    int line_ = 1;
    CsvRow row_;
    std::vector<std::string> unquoted_; // quoted fields with doubled quotes, one per wanted column
    std::vector<std::string_view> headerNames_;
};

} // namespace gtfs
