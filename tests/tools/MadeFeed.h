#pragma once
// Feeds made for the tests: a few lines of routes, stops, trips and fares, written out as the
// tables a publisher would put in a feed.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct MadeFeed {
    std::string routes = "route_id,agency_id,route_short_name,route_long_name,route_type\n";
    std::string stops = "stop_id,stop_name,stop_lat,stop_lon,zone_id\n";
    std::string trips = "route_id,service_id,trip_id\n";
    std::string stopTimes = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    std::string fares = "fare_id,price,currency_type,payment_method,transfers\n";
    std::string rules = "fare_id,route_id,origin_id,destination_id,contains_id\n";
    std::string translations; ///< empty: the feed has none

    MadeFeed& route(const std::string& id, const std::string& shortName, const std::string& longName)
    {
        routes += id + ",A1," + shortName + "," + longName + ",3\n";
        return *this;
    }
    MadeFeed& stop(const std::string& id, const std::string& name, const std::string& zone)
    {
        stops += id + "," + name + ",35.0,139.0," + zone + "\n";
        return *this;
    }
    /// A trip calling at the stops in order; stop_sequence counts in tens, as feeds often do.
    MadeFeed& trip(const std::string& route, const std::string& id, const std::vector<std::string>& stopIds)
    {
        trips += route + ",weekday," + id + "\n";
        for (size_t i = 0; i < stopIds.size(); ++i)
            stopTimes += id + ",08:00:00,08:00:00," + stopIds[i] + "," + std::to_string(10 * (i + 1)) + "\n";
        return *this;
    }
    /// A fare and the rule for it from one zone to another, on one route ("" for any).
    MadeFeed& fare(int price, const std::string& origin, const std::string& destination, const std::string& route = "")
    {
        const std::string id = "F" + std::to_string(++fareCount_);
        fares += id + "," + std::to_string(price) + ",JPY,0,0\n";
        rules += id + "," + route + "," + origin + "," + destination + ",\n";
        return *this;
    }

    std::map<std::string, std::string> tables() const
    {
        std::map<std::string, std::string> t = {
            {"agency.txt",
             "agency_id,agency_name,agency_url,agency_timezone\nA1,町営バス,http://example.jp,Asia/Tokyo\n"},
            {"routes.txt", routes},
            {"stops.txt", stops},
            {"trips.txt", trips},
            {"stop_times.txt", stopTimes},
            {"fare_attributes.txt", fares},
            {"fare_rules.txt", rules},
        };
        if (!translations.empty())
            t["translations.txt"] = translations;
        return t;
    }

private:
    int fareCount_ = 0;
};

} // namespace testing_support
