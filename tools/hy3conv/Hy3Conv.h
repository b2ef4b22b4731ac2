#pragma once
// The hy3conv command: converts a fare table between a UTF-8 CSV table and a .hy3 fare file.
#include "route/FareRow.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace platform { class BinaryReader; }

namespace farecsv {

/// Exit codes of the command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; ///< bad input or a file that could not be read or written
inline constexpr int kExitUsage = 2;

/// The rows of a fare file, read as the board reads them. Throws FileError for a file that
/// cannot be opened, a negative count or one above 301, a record cut short, or a name that
/// is not valid Shift-JIS. Bytes after the last record are counted in `trailingBytes`.
std::vector<FareRow> readHy3(const std::string& path, size_t& trailingBytes);

/// The same from a reader of the file's bytes; `name` names the file in the messages.
std::vector<FareRow> readHy3(platform::BinaryReader& in, const std::string& name, size_t& trailingBytes);

/// Runs the command on its arguments (without the program name); writes the output file only
/// when the whole conversion succeeded. Messages go to `err`; returns the exit code.
int runHy3conv(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace farecsv
