#pragma once
// A CSV reader that keeps where every field stands, so that a bad cell can be named by line
// and column. Quoted fields may hold commas, line breaks and doubled quotes.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace farecsv {

/// A fault in the input, with the 1-based line and column (field number) where it stands.
class CsvError : public std::runtime_error {
public:
    /// A fault at `line`, field `column`, described by `message`.
    CsvError(int line, int column, const std::string& message);
    /// The 1-based line of the fault.
    int line() const { return line_; }
    /// The 1-based field number of the fault.
    int column() const { return column_; }
    /// The message without its position.
    const std::string& message() const { return message_; }

private:
    int line_;
    int column_;
    std::string message_;
};

struct CsvField {
    std::string text;
    int line = 0;   ///< line on which the field begins
    int column = 0; ///< 1-based field number within its record
};

struct CsvRecord {
    std::vector<CsvField> fields;
    int line = 0;
};

/// Splits text into records. Lines that begin with '#' are comments; empty lines are skipped.
/// A line ends at LF, CR LF or CR. Throws CsvError for an unterminated quote or text after a
/// closing quote.
std::vector<CsvRecord> readCsv(std::string_view text);

/// The field as written in a record: quoted when it holds a comma, quote, line break or
/// begins with '#', with inner quotes doubled.
std::string csvField(std::string_view text);

} // namespace farecsv
