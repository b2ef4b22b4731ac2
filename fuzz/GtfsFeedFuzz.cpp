// A timetable feed from any bytes: a zip archive when they begin as one, else tables written one
// after another, each after a line "@@ name.txt" (tables left out come from a small valid feed).
// Every route is converted and its files are made in memory, as an import makes them.
#include "tools/hy3conv/GtfsFiles.h"
#include "tools/hy3conv/GtfsRoute.h"
#include "tools/hy3conv/GtfsSource.h"
#include "tools/hy3conv/GtfsTables.h"

#include <cstdint>
#include <string_view>

namespace {

// Starts from the valid feed and lets each marked section replace or add one table, so an input
// can disturb a single table while the rest still parse. "@@ stops.txt\nstop_id\n" puts
// "stop_id\n" in stops.txt. A repeated name keeps its last section, and text before the first
// marker is dropped.
std::map<std::string, std::string> tablesOf(std::string_view text)
{
    std::map<std::string, std::string> t = {
        {"routes.txt", "route_id,route_short_name,route_long_name\nR1,1,線\n"},
        {"stops.txt", "stop_id,stop_name,zone_id\nS1,駅前,Z1\nS2,本町,Z2\n"},
        {"trips.txt", "route_id,trip_id\nR1,T1\n"},
        {"stop_times.txt", "trip_id,stop_id,stop_sequence\nT1,S1,1\nT1,S2,2\n"},
        {"fare_attributes.txt", "fare_id,price\nF1,150\n"},
        {"fare_rules.txt", "fare_id,origin_id,destination_id\nF1,Z1,Z2\n"},
    };
    std::string name;
    size_t start = std::string_view::npos;
    // Until a marker has been seen start is npos, and closing stores nothing.
    const auto close = [&](size_t end) {
        if (start != std::string_view::npos)
            t[name] = std::string(text.substr(start, end - start));
    };
    for (size_t pos = 0; pos < text.size();) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos)
            eol = text.size();
        if (text.substr(pos, 3) == "@@ ") {
            close(pos);
            name = std::string(text.substr(pos + 3, eol - pos - 3));
            // A marker on a last line without a newline would put start one past the end, where
            // substr throws; clamped, it gives an empty table.
            start = std::min(eol + 1, text.size());
        }
        pos = eol + 1;
    }
    // No marker follows the last table, so the end of the text closes it.
    close(text.size());
    return t;
}

} // namespace

// FeedError is the accepted answer to a bad feed; another exception escapes and counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::unique_ptr<gtfs::TableSource> source =
            bytes.substr(0, 2) == "PK" ? gtfs::zipSourceFromBytes(bytes) : gtfs::memorySource(tablesOf(bytes));
        gtfs::Feed::Data d;
        gtfs::readFeed(*source, d, {});
        std::vector<platform::Reading> readings;
        std::vector<gtfs::IndexLine> index;
        for (uint32_t r = 0; r < d.routes.size(); ++r) {
            const gtfs::ConvertedRoute c = gtfs::convertRoute(d, r, d.routes[r].pattern);
            // A refused route makes no files but still uses up its number: if the first is
            // refused, the second is still route 2.
            if (!c.refusal.empty())
                continue;
            std::vector<std::string> reports;
            (void)gtfs::tapeFileBytes(d.routes[r].longName, static_cast<int>(r + 1), c.rows, reports);
            for (platform::Reading& reading : gtfs::stopReadings(d, c, reports))
                readings.push_back(reading);
            index.push_back({static_cast<int>(r + 1), d.routes[r].id, d.routes[r].longName, "", "", 0});
        }
        // Made once after the loop, since the readings and index lines of all converted routes go
        // into one file each, even when there are none.
        std::vector<std::string> reports;
        (void)gtfs::mergedReadingFile("東町,ヒガシマチ\n", readings, reports);
        (void)gtfs::routeIndexFile("", index);
    } catch (const gtfs::FeedError&) {
    }
    return 0;
}
