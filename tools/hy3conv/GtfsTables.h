#pragma once
// What a feed holds that the board needs, kept small: ids and names once each, every other
// reference as an index, the stop times folded into the distinct stop patterns of the trips.
#include "tools/hy3conv/GtfsImport.h"
#include "tools/hy3conv/IdIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace gtfs {

class TableSource;

struct FeedRoute {
    std::string id;
    std::string shortName;
    std::string longName;
    uint32_t pattern = kNone; ///< most frequent stop pattern of its trips
    int trips = 0;
};

struct FeedStop {
    std::string id;
    std::string name;
    uint32_t zone = kNone; ///< kNone: no zone_id
    bool listed = false;   ///< false for an id that stop_times.txt names but stops.txt lacks
};

struct FeedTrip {
    std::string id;
    uint32_t route = kNone;
    uint32_t pattern = kNone; ///< kNone: the trip has no stop times
};

/// One rule of fare_rules.txt; kNone stands for an empty field.
struct FeedRule {
    uint32_t route;
    uint32_t origin;
    uint32_t destination;
    uint32_t fare; ///< index into fares
    auto key() const { return std::tuple(route, origin, destination); }
};

struct FeedFare {
    std::string id;
    int32_t price = -1;    ///< whole yen 0..32767, or -1 when the price is none such
    std::string priceText; ///< as written, for messages
};

struct Feed::Data {
    std::vector<FeedRoute> routes;
    std::vector<FeedStop> stops;
    std::vector<std::string> zones;
    std::vector<FeedTrip> trips;
    std::vector<std::vector<uint32_t>> patterns; ///< stop indexes in order
    std::vector<FeedFare> fares;
    std::vector<FeedRule> rules; ///< without contains_id, sorted by key()
    /// Rules with contains_id: route (kNone: any) and the zone.
    std::vector<std::pair<uint32_t, uint32_t>> containsRules;
    /// Readings (ja-Hrkt) by stop id and by the name they translate.
    std::unordered_map<std::string, std::string> readingOfStop;
    std::unordered_map<std::string, std::string> readingOfName;
    bool hasTranslations = false;
    IdIndex routeIndex;
    IdIndex tripIndex;
    std::vector<RouteInfo> infos;
};

/// Reads the tables the board needs from the source. Throws FeedError or Cancelled.
void readFeed(const TableSource& source, Feed::Data& data, const Progress& progress);

} // namespace gtfs
