#pragma once
// Importing routes from a published timetable feed (GTFS, with the Japanese additions): a feed
// is opened once, its routes are listed, and the routes chosen are written into a folder as
// the board's files: "<number>.hy3", "<number>tp.csv", "yomi.csv" and "routes.csv". Plain C++
// without Qt, so that the command line and the window share it; a window runs open() and
// importInto() on a worker thread and passes a cancel flag and a progress callback.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gtfs {

/// A feed that cannot be read at all: a missing table (named), a CSV fault (file, line and
/// column), text that is not UTF-8, a zip that cannot be opened.
class FeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A step stopped because its cancel flag was set; nothing was written.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("cancelled") {}
};

/// How a long step tells how far it got and learns that it is to stop. Both may be left empty.
struct Progress {
    /// Called now and then from the thread that runs the step with `done` of `total` units
    /// (bytes of the tables while a feed is read, routes while they are converted).
    std::function<void(uint64_t done, uint64_t total)> report;
    /// When it becomes true, the step throws Cancelled at its next check.
    const std::atomic<bool>* cancel = nullptr;
};

/// One route of the feed as the list shows it.
struct RouteInfo {
    std::string routeId;
    int number = 0;        ///< the board's route number it gets when every route is imported; 0 if refused
    std::string name;      ///< route_long_name, else route_short_name
    std::string firstStop; ///< names of its first and last stop, as the feed writes them
    std::string lastStop;
    int stops = 0;              ///< stops of its most frequent stop pattern
    int trips = 0;              ///< trips of the route in trips.txt
    bool faresComplete = false; ///< every ticket at every stop has a fare rule
    std::string refusal;        ///< why it cannot be imported; empty when it can
};

/// A route to import: by route id (its most frequent stop pattern) or by one trip's stops.
struct Choice {
    std::string routeId; ///< used when tripId is empty
    std::string tripId;  ///< takes this trip's stops, and its route
    int number = 0;      ///< the board's route number 1..99999; 0 lets the import choose it
};

struct ImportOptions {
    std::vector<Choice> choices; ///< empty: every route of the feed
    bool overwrite = false;      ///< replace existing "<number>.hy3" and "<number>tp.csv"
};

/// A remark or a refusal about one route (routeId empty: about the import as a whole).
struct Message {
    std::string routeId;
    int number = 0;
    std::string text;
};

struct ImportResult {
    /// Everything asked for was written (with no choices: every route that can be imported).
    bool ok = false;
    /// When !ok: why nothing was written, or which file could not be written.
    std::string error;
    /// Paths of the files written, in the order written.
    std::vector<std::string> written;
    /// Remarks on what was written: missing fares, pairs with several prices, look-alike
    /// characters, readings that were left out or kept from the user's own file.
    std::vector<Message> reports;
    /// Routes that were not imported, with the reason.
    std::vector<Message> refusals;
};

class Feed {
public:
    /// Reads a feed: a ".zip" (read in place, never unpacked) or a folder holding its ".txt"
    /// tables. Only the tables the board needs are read. Throws FeedError or Cancelled.
    static std::unique_ptr<Feed> open(const std::string& path, const Progress& progress = {});
    /// The same from tables held in memory, file name ("stops.txt") to bytes.
    static std::unique_ptr<Feed> fromTables(const std::map<std::string, std::string>& tables,
                                            const Progress& progress = {});
    /// The same from a zip archive held in memory.
    static std::unique_ptr<Feed> fromZipBytes(std::string_view bytes, const Progress& progress = {});
    ~Feed();
    Feed(const Feed&) = delete;
    Feed& operator=(const Feed&) = delete;

    /// Every route, in the order of routes.txt.
    const std::vector<RouteInfo>& routes() const;

    /// Converts the chosen routes and writes their files into `folder` (which must exist). All
    /// or nothing when choices are given: nothing is written unless every one converts. An
    /// unknown route or trip id, a number out of range or taken twice is an error. Existing
    /// files are kept unless options.overwrite; "yomi.csv" and "routes.csv" keep the lines of
    /// other names and routes. Every file is replaced atomically. Throws Cancelled only before
    /// the first file is written.
    ImportResult importInto(const std::string& folder, const ImportOptions& options,
                            const Progress& progress = {}) const;

    struct Data;

private:
    explicit Feed(std::unique_ptr<Data> data);
    std::unique_ptr<Data> d_;
};

} // namespace gtfs
