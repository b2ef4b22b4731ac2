#pragma once
// A route's fare table as a UTF-8 CSV table: one line per stop with the stop name, the ticket
// number and Fares(1) to Fares(150); fares left off at the end of a line, and empty fare
// cells, are 0. Lines that begin with '#' are comments.
#include "route/FareRow.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace farecsv {

/// The comment line that fareCsvText writes first.
inline constexpr const char* kCsvHeader = "# stop name,ticket number,fares 1..150 (fares left off at the end are 0)";

/// How stop names go into the fare file: as written, or with every character that has a
/// full-width form widened to it.
enum class NameForm { AsWritten, FullWidth };

/// A stop name that the fare file holds otherwise than the table writes it.
struct NameChange {
    int line = 0;         ///< where the name stands
    int column = 0;
    std::string written;  ///< as in the table
    std::string stored;   ///< as the fare file holds it
    bool widened = false; ///< NameForm::FullWidth changed it
    /// Characters that Shift-JIS stores as a look-alike, each once: written, stored.
    std::vector<std::pair<std::string, std::string>> lookAlikes;
};

/// A stop name the fare file cannot hold, with the reason.
class NameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The name as the fare file holds it: `name` (UTF-8) through Shift-JIS and back. Characters
/// that Shift-JIS stores as a look-alike are added to `lookAlikes` once each (written, stored).
/// Throws NameError for text that is not UTF-8, a character without a Shift-JIS form, or a
/// name longer than the 65535 bytes a record can count.
std::string shiftJisStopName(std::string_view name, std::vector<std::pair<std::string, std::string>>& lookAlikes);

/// The warning for a changed name, without its position.
std::string nameChangeMessage(const NameChange& change);

/// Reads the rows of a fare table; each stop name is the one the fare file will hold. Throws
/// CsvError naming the line and column of the first bad cell: a number that is not a whole
/// number or does not fit in 16 bits, a missing ticket number, more than 150 fares, more than
/// 301 rows, a name that is not UTF-8, has a character without a Shift-JIS form, or is longer
/// than the 65535 bytes a record can count. Names stored otherwise than written are added to
/// `changes` when it is given.
std::vector<FareRow> parseFareCsv(std::string_view text, NameForm form = NameForm::AsWritten,
                                  std::vector<NameChange>* changes = nullptr);

/// The CSV text of the rows: the header comment, then one line per row, trailing zero fares
/// left off. parseFareCsv reads it back to the same rows.
std::string fareCsvText(const std::vector<FareRow>& rows);

} // namespace farecsv
