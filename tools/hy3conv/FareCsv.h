#pragma once
// A route's fare table as a UTF-8 CSV table: one line per stop with the stop name, the ticket
// number and Fares(1) to Fares(150); fares left off at the end of a line, and empty fare
// cells, are 0. Lines that begin with '#' are comments.
#include "route/FareRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace farecsv {

/// The comment line that fareCsvText writes first.
inline constexpr const char* kCsvHeader = "# stop name,ticket number,fares 1..150 (fares left off at the end are 0)";

/// Reads the rows of a fare table. Throws CsvError naming the line and column of the first bad
/// cell: a number that is not a whole number or does not fit in 16 bits, a missing ticket
/// number, more than 150 fares, more than 301 rows, a name that is not UTF-8, has a character
/// without a Shift-JIS form, or is longer than the 65535 bytes a record can count.
std::vector<FareRow> parseFareCsv(std::string_view text);

/// The CSV text of the rows: the header comment, then one line per row, trailing zero fares
/// left off. parseFareCsv reads it back to the same rows.
std::string fareCsvText(const std::vector<FareRow>& rows);

} // namespace farecsv
