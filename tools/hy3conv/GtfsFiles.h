#pragma once
// The texts of the files an import writes beside the fare files: a route's announcement file,
// the readings of its stop names merged into the user's reading file, and the index of the
// routes imported.
#include "platform/text/ReadingTable.h"
#include "route/FareRow.h"
#include "tools/hy3conv/GtfsRoute.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gtfs {

/// The announcement file of a route as a driver would use it, in Shift-JIS with CR LF: a
/// greeting naming the route (`routeName`, else "<number>系統") and its last stop, unlinked;
/// then "次は、<stop>です。" for every stop after the first, linked with the ordinary stop's
/// sound, and "次は終点、<stop>です。" with the terminal's sound last. A route name Shift-JIS
/// cannot hold is left out and reported.
std::string tapeFileBytes(const std::string& routeName, int number, const std::vector<FareRow>& rows,
                          std::vector<std::string>& reports);

/// The ja-Hrkt readings of the route's stop names, keyed by the name as the board holds it
/// (first by stop id, else by the name). Names without a reading, or whose reading or name a
/// reading file cannot hold, are reported and left out.
std::vector<platform::Reading> stopReadings(const Feed::Data& d, const ConvertedRoute& route,
                                            std::vector<std::string>& reports);

/// The reading file with the readings added after its own lines, in its own encoding (UTF-8
/// for a new file); a name the file already reads is kept as the file reads it and, when the
/// reading differs, reported. nullopt when there is nothing to add.
std::optional<std::string> mergedReadingFile(std::string_view existing, const std::vector<platform::Reading>& readings,
                                             std::vector<std::string>& reports);

struct IndexLine {
    int number = 0;
    std::string routeId;
    std::string name;
    std::string firstStop;
    std::string lastStop;
    int stops = 0;
};

/// The header row of "routes.csv".
inline constexpr const char* kIndexHeader = "number,route_id,name,first_stop,last_stop,stops";

/// "routes.csv" (UTF-8): the header, then one line per route by number, the lines of `existing`
/// whose number is not imported again kept. Throws FeedError when `existing` is not such a file.
std::string routeIndexFile(std::string_view existing, const std::vector<IndexLine>& lines);

} // namespace gtfs
