#pragma once
// The command "hy3conv from-gtfs": lists a feed's routes, or imports them into a folder.
#include <iosfwd>
#include <string>
#include <vector>

namespace farecsv {

/// The usage lines of the command.
extern const char* const kFromGtfsUsage;

/// Runs "from-gtfs" on its arguments (after the command's name). The list and the files
/// written go to `out`, remarks and errors to `err`; returns the exit code.
int runFromGtfs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace farecsv
