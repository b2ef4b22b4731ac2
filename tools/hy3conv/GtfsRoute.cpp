#include "tools/hy3conv/GtfsRoute.h"

#include "platform/text/Utf8.h"
#include "tools/hy3conv/FareCsv.h"
#include "tools/hy3conv/GtfsCsv.h"

#include <algorithm>
#include <map>
#include <set>

namespace gtfs {
namespace {

constexpr size_t kPairsNamed = 5; // zone pairs named in a report before "and N more"

// A line break in a name would split the announcement file's line and the board's name.
bool hasControl(std::string_view s)
{
    return std::any_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; });
}

std::string zoneName(const Feed::Data& d, uint32_t zone) { return zone == kNone ? "(no zone)" : d.zones[zone]; }

// The prices the feed gives from zone `origin` to zone `destination` on the route: rules for
// the route first, then rules for any route; rules naming both zones before rules that leave
// one or both empty (which stand for any zone). Empty when no rule applies; a price the board
// cannot show sets `badFare`.
std::vector<int32_t> pricesOf(const Feed::Data& d, uint32_t route, uint32_t origin, uint32_t destination,
                              uint32_t& badFare)
{
    const std::tuple<uint32_t, uint32_t, uint32_t> tiers[] = {
        {route, origin, destination}, {kNone, origin, destination}, {route, origin, kNone},
        {route, kNone, destination},  {route, kNone, kNone},        {kNone, origin, kNone},
        {kNone, kNone, destination},  {kNone, kNone, kNone},
    };
    std::vector<int32_t> prices;
    struct ByKey {
        bool operator()(const FeedRule& r, const std::tuple<uint32_t, uint32_t, uint32_t>& k) const
        {
            return r.key() < k;
        }
        bool operator()(const std::tuple<uint32_t, uint32_t, uint32_t>& k, const FeedRule& r) const
        {
            return k < r.key();
        }
    };
    for (const auto& key : tiers) {
        const auto [lo, hi] = std::equal_range(d.rules.begin(), d.rules.end(), key, ByKey{});
        for (auto it = lo; it != hi; ++it) {
            const FeedFare& f = d.fares[it->fare];
            if (f.price < 0)
                badFare = it->fare;
            else if (std::find(prices.begin(), prices.end(), f.price) == prices.end())
                prices.push_back(f.price);
        }
        if (lo != hi)
            break;
    }
    std::sort(prices.begin(), prices.end());
    return prices;
}

std::string pairList(const Feed::Data& d, const std::vector<std::pair<uint32_t, uint32_t>>& pairs)
{
    std::string out;
    for (size_t i = 0; i < pairs.size() && i < kPairsNamed; ++i) {
        if (i > 0)
            out += ", ";
        out += zoneName(d, pairs[i].first) + " → " + zoneName(d, pairs[i].second);
    }
    if (pairs.size() > kPairsNamed)
        out += " and " + std::to_string(pairs.size() - kPairsNamed) + " more";
    return out;
}

} // namespace

ConvertedRoute convertRoute(const Feed::Data& d, uint32_t route, uint32_t pattern)
{
    ConvertedRoute c;
    if (pattern == kNone) {
        c.refusal = "no trip of the route has stop times";
        return c;
    }
    c.stops = d.patterns[pattern];
    const size_t n = c.stops.size();
    for (uint32_t s : c.stops)
        if (!d.stops[s].listed) {
            c.refusal = "stop_times.txt names stop " + d.stops[s].id + ", which stops.txt does not list";
            return c;
        }
    if (n < 2) {
        c.refusal = "it has only one stop, and the board needs two at least";
        return c;
    }
    if (n > static_cast<size_t>(kTableRows)) {
        c.refusal = std::to_string(n) + " stops, more than the 301 the board holds";
        return c;
    }

    // Tickets: a new one wherever the zone differs from the stop before.
    std::vector<int> ticket(n);
    std::vector<uint32_t> issuedIn{d.stops[c.stops[0]].zone}; // zone of each ticket, from ticket 1
    ticket[0] = 1;
    for (size_t e = 1; e < n; ++e) {
        const uint32_t z = d.stops[c.stops[e]].zone;
        ticket[e] = ticket[e - 1] + (z != d.stops[c.stops[e - 1]].zone ? 1 : 0);
        if (ticket[e] != ticket[e - 1])
            issuedIn.push_back(z);
    }
    if (ticket[n - 1] > kFareCount) {
        c.refusal = std::to_string(ticket[n - 1]) + " tickets, more than the 150 the board issues";
        return c;
    }
    std::set<uint32_t> zonesPassed;
    for (uint32_t s : c.stops)
        zonesPassed.insert(d.stops[s].zone);
    for (const auto& [r, z] : d.containsRules)
        if (r == route || (r == kNone && zonesPassed.count(z) > 0)) {
            c.refusal = "its fares depend on the zones passed through (fare_rules.txt contains_id), "
                        "which the board's fare table cannot hold";
            return c;
        }

    c.rows.resize(n);
    for (size_t e = 0; e < n; ++e) {
        const FeedStop& stop = d.stops[c.stops[e]];
        std::vector<std::pair<std::string, std::string>> lookAlikes;
        // A stop without a name would be a blank row on the board and "次は、です。" in the announcements.
        if (platform::trimBlanks(stop.name).empty()) {
            c.refusal = "stop " + stop.id + " has no name in stops.txt";
            return c;
        }
        if (hasControl(stop.name)) {
            c.refusal = "the name of stop " + stop.id + " holds a line break or another control character";
            return c;
        }
        try {
            c.rows[e].StopName = farecsv::shiftJisStopName(stop.name, lookAlikes);
        } catch (const farecsv::NameError& ex) {
            c.refusal = "stop " + stop.id + " \"" + stop.name + "\": " + ex.what();
            return c;
        }
        if (!lookAlikes.empty()) {
            farecsv::NameChange change;
            change.written = stop.name;
            change.stored = c.rows[e].StopName;
            change.lookAlikes = lookAlikes;
            const std::string m = farecsv::nameChangeMessage(change);
            if (std::find(c.reports.begin(), c.reports.end(), m) == c.reports.end())
                c.reports.push_back(m);
        }
        c.rows[e].TicketNumber = static_cast<int16_t>(ticket[e]);
    }

    // Fares: looked up once per zone pair; several prices for one pair are chosen per stop.
    std::map<std::pair<uint32_t, uint32_t>, std::vector<int32_t>> cache;
    std::vector<std::pair<uint32_t, uint32_t>> missing, several;
    uint32_t badFare = kNone;
    for (size_t e = 0; e < n; ++e) {
        const uint32_t to = d.stops[c.stops[e]].zone;
        for (int t = 1; t <= ticket[e]; ++t) {
            const uint32_t from = issuedIn[static_cast<size_t>(t - 1)];
            const auto key = std::pair(from, to);
            auto it = cache.find(key);
            if (it == cache.end()) {
                it = cache.emplace(key, pricesOf(d, route, from, to, badFare)).first;
                if (it->second.empty())
                    missing.push_back(key);
                else if (it->second.size() > 1)
                    several.push_back(key);
            }
            if (badFare != kNone) {
                const FeedFare& f = d.fares[badFare];
                c.refusal = "fare " + f.id + " in fare_attributes.txt has the price \"" + f.priceText
                            + "\", not a whole number of yen from 0 to 32767";
                c.rows.clear();
                return c;
            }
            const std::vector<int32_t>& prices = it->second;
            int32_t fare = 0;
            if (prices.size() == 1) {
                fare = prices.front();
            } else if (prices.size() > 1) {
                // Fares do not fall as the bus goes on: the lowest not below the stop before.
                const int32_t before = e > 0 && t <= ticket[e - 1] ? c.rows[e - 1].Fares(t) : 0;
                const auto up = std::lower_bound(prices.begin(), prices.end(), before);
                fare = up != prices.end() ? *up : prices.back();
            }
            c.rows[e].Fares(t) = static_cast<int16_t>(fare);
        }
    }
    if (!missing.empty()) {
        c.faresComplete = false;
        c.reports.push_back("no fare rule for " + std::to_string(missing.size())
                            + " zone pairs, whose fares are left blank: " + pairList(d, missing));
    }
    if (!several.empty())
        c.reports.push_back("several prices for " + std::to_string(several.size())
                            + " zone pairs; each ticket takes the lowest not below its fare at the stop before: "
                            + pairList(d, several));
    return c;
}

} // namespace gtfs
