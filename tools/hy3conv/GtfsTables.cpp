/*
 * Turns the tables of one feed into the index-linked vectors of Feed::Data. readFeed runs a Reader
 * once, and each of its table methods passes its file through table() and appends what it keeps to
 * d_. The order in run() matters: trips look up routes, stop times look up stops and trips, and
 * fare rules look up fares and routes, so the tables looked up must be complete by then. Zones are
 * numbered at their first mention, in stops or in fare rules. The pattern shown for a route is
 * picked last, from the finished trips.
 */
#include "tools/hy3conv/GtfsTables.h"

#include "platform/text/Utf8.h"
#include "tools/hy3conv/GtfsCsv.h"
#include "tools/hy3conv/GtfsSource.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace gtfs {
namespace {

// Compares ASCII letters without regard to case. Only `a` is trimmed, so `b` has to come without
// blanks: " ja-Hrkt" matches "ja-hrkt".
bool sameLanguage(std::string_view a, std::string_view b)
{
    a = platform::trimBlanks(a);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

// The price in whole yen when it is one the board can show (0..32767; "210" or "210.0").
int32_t priceOf(std::string_view text)
{
    std::string_view s = platform::trimBlanks(text);
    const size_t dot = s.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view fraction = s.substr(dot + 1);
        // Only zeros may follow the dot, and at least one: "210.0" goes on as "210", while "210.5"
        // and "210." give -1.
        if (fraction.empty() || fraction.find_first_not_of('0') != std::string_view::npos)
            return -1;
        s = s.substr(0, dot);
    }
    int32_t v = -1;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars takes a leading minus, so the first character must be a digit; the test for empty
    // stands before front(), which needs a character. Text left over, as in "210yen", shows as
    // `end` short of the end.
    if (s.empty() || s.front() < '0' || s.front() > '9' || ec != std::errc() || end != s.data() + s.size() || v > 32767)
        return -1;
    return v;
}

// The last id looked up and what it gave: tables list their rows grouped, so the same id
// often comes many times in a row.
struct LastLookup {
    std::string id;
    uint32_t index = kNone;
    bool valid = false;
    template <class Find>
    uint32_t get(std::string_view key, Find&& find)
    {
        // `valid` keeps an empty first key from matching the empty starting id. A result of kNone
        // is remembered too, so a run of unknown ids costs one lookup. One object must serve one
        // kind of id, since only the text is compared.
        if (!valid || key != id) {
            id.assign(key);
            index = find(key);
            valid = true;
        }
        return index;
    }
};

// A row of stop_times.txt reduced to three numbers, because the rows of all known trips are held
// at once until they are sorted and folded into patterns.
struct StopTime {
    uint32_t trip;
    uint32_t sequence;
    uint32_t stop;
};

// Holds references only, so the source, the data and the progress must outlive it.
class Reader {
public:
    Reader(const TableSource& source, Feed::Data& d, const Progress& progress)
        : source_(source), d_(d), progress_(progress)
    {
        for (const char* t : {"routes.txt", "stops.txt", "trips.txt", "stop_times.txt", "fare_attributes.txt",
                              "fare_rules.txt", "translations.txt"})
            total_ += source_.size(t);
    }

    void run()
    {
        // All required tables are checked before the first is read, so a missing fare table is
        // reported without first going through the stop times. translations.txt is optional and
        // left out here.
        for (const char* t :
             {"routes.txt", "stops.txt", "trips.txt", "stop_times.txt", "fare_attributes.txt", "fare_rules.txt"})
            if (!source_.has(t))
                throw FeedError(std::string("the feed has no ") + t + ", which the board's files are made from");
        routes();
        stops();
        trips();
        stopTimes();
        fares();
        fareRules();
        d_.hasTranslations = source_.has("translations.txt");
        if (d_.hasTranslations)
            translations();
        // Needs the route of each trip from trips() and its pattern from stopTimes().
        patternsOfRoutes();
    }

private:
    void checkCancel() const
    {
        if (progress_.cancel != nullptr && progress_.cancel->load())
            throw Cancelled();
    }

    // Reads one table for the columns named; `required` of them must be in its header and
    // never empty.
    void table(const std::string& file, std::vector<std::string> columns, size_t required,
               const std::function<void(const CsvRow&)>& onRow)
    {
        checkCancel();
        CsvTable csv(file, std::move(columns), required, onRow);
        source_.read(file, [&](std::string_view piece) {
            csv.feed(piece);
            done_ += piece.size();
            // The sizes summed beforehand may be too low, so the count is capped and the report
            // never passes its total.
            if (progress_.report)
                progress_.report(std::min(done_, total_), total_);
            // Throwing from inside the sink is what ends a long table early; between tables the
            // check at the top of table() does it.
            checkCancel();
        });
        csv.finish();
    }

    [[noreturn]] static void duplicate(const std::string& file, const CsvRow& row, int column, std::string_view id)
    {
        throw FeedError(file + ": line " + std::to_string(row.line()) + ", column " + std::to_string(column) + ": "
                        + std::string(id) + " is there twice");
    }

    // Gives the index of a zone and adds the zone when it is new, so a zone that only
    // fare_rules.txt names gets an index as well. An empty id gives kNone.
    uint32_t zone(std::string_view id)
    {
        if (id.empty())
            return kNone;
        if (const uint32_t known = zoneIndex_.find(id); known != kNone)
            return known;
        const auto i = static_cast<uint32_t>(d_.zones.size());
        d_.zones.emplace_back(id);
        zoneIndex_.insert(id, i);
        return i;
    }

    void routes()
    {
        table("routes.txt", {"route_id", "route_short_name", "route_long_name"}, 1, [&](const CsvRow& r) {
            // The index is the position the route is about to take, so the insert and the
            // push_back must stay paired. A duplicate throws before anything is pushed.
            const auto i = static_cast<uint32_t>(d_.routes.size());
            if (!d_.routeIndex.insert(r[0], i))
                duplicate("routes.txt", r, r.column(0), r[0]);
            d_.routes.push_back({std::string(r[0]), std::string(r[1]), std::string(r[2])});
        });
    }

    void stops()
    {
        table("stops.txt", {"stop_id", "stop_name", "zone_id"}, 1, [&](const CsvRow& r) {
            const auto i = static_cast<uint32_t>(d_.stops.size());
            if (!stopIndex_.insert(r[0], i))
                duplicate("stops.txt", r, r.column(0), r[0]);
            d_.stops.push_back({std::string(r[0]), std::string(r[1]), zone(r[2]), true});
        });
    }

    void trips()
    {
        table("trips.txt", {"route_id", "trip_id"}, 2, [&](const CsvRow& r) {
            // A trip whose route is not in routes.txt is kept with kNone as its route;
            // patternsOfRoutes() passes over it.
            const uint32_t route = d_.routeIndex.find(r[0]);
            const auto i = static_cast<uint32_t>(d_.trips.size());
            if (!d_.tripIndex.insert(r[1], i))
                duplicate("trips.txt", r, r.column(1), r[1]);
            d_.trips.push_back({std::string(r[1]), route, kNone});
        });
    }

    void stopTimes()
    {
        std::vector<StopTime> rows;
        std::string tripId;
        uint32_t t = kNone;
        // Trips of a route mostly call at the same stops as the trip before: the stop ids of the
        // trip before, by position, spare most lookups.
        std::vector<std::pair<std::string, uint32_t>> before, current;
        table("stop_times.txt", {"trip_id", "stop_id", "stop_sequence"}, 3, [&](const CsvRow& r) {
            // Rows come grouped by trip: look the trip up only when it changes.
            if (r[0] != tripId) {
                tripId.assign(r[0]);
                t = d_.tripIndex.find(r[0]);
                before.swap(current);
                current.clear();
            }
            // Rows of a trip that trips.txt lacks are dropped, before their stop_sequence is even
            // looked at.
            if (t == kNone)
                return;
            const std::string_view seqText = platform::trimBlanks(r[2]);
            uint32_t seq = 0;
            const auto [end, ec] = std::from_chars(seqText.data(), seqText.data() + seqText.size(), seq);
            // The whole trimmed text must be an unsigned number that fits 32 bits: "7" passes,
            // while "", "-1" and "7.0" throw.
            if (ec != std::errc() || end != seqText.data() + seqText.size())
                throw FeedError("stop_times.txt: line " + std::to_string(r.line()) + ", column "
                                + std::to_string(r.column(2)) + ": stop_sequence \"" + std::string(r[2])
                                + "\" is not a whole number");
            const size_t i = current.size();
            // With A and B as the first two stops of the trip before, a second row naming B takes
            // its index from there, and one naming C goes to stopOf().
            const uint32_t stop = i < before.size() && before[i].first == r[1] ? before[i].second : stopOf(r[1]);
            current.emplace_back(std::string(r[1]), stop);
            rows.push_back({t, seq, stop});
        });
        const auto byTripThenSequence = [](const StopTime& a, const StopTime& b) {
            return a.trip != b.trip ? a.trip < b.trip : a.sequence < b.sequence;
        };
        // Brings the rows of each trip together in sequence order, which the folding below relies
        // on. The sort is stable, so rows with equal sequence numbers keep their file order.
        if (!std::is_sorted(rows.begin(), rows.end(), byTripThenSequence))
            std::stable_sort(rows.begin(), rows.end(), byTripThenSequence);
        std::unordered_map<size_t, std::vector<uint32_t>> byHash;
        std::vector<uint32_t> pattern;
        for (size_t i = 0; i < rows.size();) {
            const uint32_t tripIndex = rows[i].trip;
            pattern.clear();
            // Moves the outer loop's `i` past all rows of this trip, which is why that loop has no
            // step of its own.
            for (; i < rows.size() && rows[i].trip == tripIndex; ++i)
                pattern.push_back(rows[i].stop);
            size_t h = pattern.size();
            for (uint32_t s : pattern)
                h = h * 1000003u ^ s;
            std::vector<uint32_t>& candidates = byHash[h];
            uint32_t found = kNone;
            // Different patterns can share a hash, so the stops themselves are compared. Order
            // counts: {3, 5} and {5, 3} are two patterns.
            for (uint32_t c : candidates)
                if (d_.patterns[c] == pattern)
                    found = c;
            if (found == kNone) {
                found = static_cast<uint32_t>(d_.patterns.size());
                d_.patterns.push_back(pattern);
                candidates.push_back(found);
            }
            d_.trips[tripIndex].pattern = found;
        }
    }

    // Gives an id that stops.txt lacks an unlisted entry without name or zone, so a pattern keeps
    // every call. This must not run before stops() is done, or the id's own row there would be
    // refused as a duplicate.
    uint32_t stopOf(std::string_view id)
    {
        if (const uint32_t known = stopIndex_.find(id); known != kNone)
            return known;
        const auto i = static_cast<uint32_t>(d_.stops.size());
        d_.stops.push_back({std::string(id), std::string(), kNone, false});
        stopIndex_.insert(id, i);
        return i;
    }

    void fares()
    {
        table("fare_attributes.txt", {"fare_id", "price"}, 1, [&](const CsvRow& r) {
            const auto i = static_cast<uint32_t>(d_.fares.size());
            if (!fareIndex_.insert(r[0], i))
                duplicate("fare_attributes.txt", r, r.column(0), r[0]);
            // A price the board cannot show does not stop the import: the fare is stored with -1
            // and its text, and rules can still refer to it.
            d_.fares.push_back({std::string(r[0]), priceOf(r[1]), std::string(r[1])});
        });
    }

    void fareRules()
    {
        LastLookup fare, route, origin;
        table("fare_rules.txt", {"fare_id", "route_id", "origin_id", "destination_id", "contains_id"}, 1,
              [&](const CsvRow& r) {
                  const uint32_t f = fare.get(r[0], [&](std::string_view id) { return fareIndex_.find(id); });
                  if (f == kNone)
                      return; // a rule for a fare the feed does not price applies to nothing
                  // kNone - 1: a route that routes.txt lacks, whose rules apply to nothing.
                  const uint32_t rt = r[1].empty() ? kNone : route.get(r[1], [&](std::string_view id) {
                      // An unknown route needs a value of its own, because a plain kNone would
                      // turn its rule into one for any route.
                      const uint32_t known = d_.routeIndex.find(id);
                      return known == kNone ? kNone - 1 : known;
                  });
                  if (rt == kNone - 1)
                      return;
                  // A rule with contains_id leaves only its route and zone behind; its fare,
                  // origin and destination are not stored.
                  if (!r[4].empty()) {
                      d_.containsRules.emplace_back(rt, zone(r[4]));
                      return;
                  }
                  const uint32_t o = origin.get(r[2], [&](std::string_view id) { return zone(id); });
                  d_.rules.push_back({rt, o, zone(r[3]), f});
              });
        // kNone is the largest value, so within a route the rules with an empty origin come after
        // those with one, and rules for any route come last. Rules with equal keys stay in file
        // order.
        const auto byKey = [](const FeedRule& a, const FeedRule& b) { return a.key() < b.key(); };
        if (!std::is_sorted(d_.rules.begin(), d_.rules.end(), byKey))
            std::stable_sort(d_.rules.begin(), d_.rules.end(), byKey);
    }

    void translations()
    {
        table("translations.txt",
              {"trans_id", "lang", "translation", "table_name", "field_name", "language", "record_id", "field_value"},
              0, [&](const CsvRow& r) {
                  // A column number above 0 means that the header has trans_id. In both forms
                  // emplace keeps the first reading given for a key and ignores later ones.
                  if (r.column(0) > 0) { // the older form: the text itself is the id
                      if (sameLanguage(r[1], "ja-hrkt") && !r[0].empty() && !r[2].empty())
                          d_.readingOfName.emplace(std::string(r[0]), std::string(r[2]));
                      return;
                  }
                  if (platform::trimBlanks(r[3]) != "stops" || platform::trimBlanks(r[4]) != "stop_name" || !sameLanguage(r[5], "ja-hrkt")
                      || r[2].empty())
                      return;
                  // The record id goes before the text: a row with both is stored for that stop
                  // alone.
                  if (!r[6].empty())
                      d_.readingOfStop.emplace(std::string(r[6]), std::string(r[2]));
                  else if (!r[7].empty())
                      d_.readingOfName.emplace(std::string(r[7]), std::string(r[2]));
              });
    }

    void patternsOfRoutes()
    {
        // Per route: how many trips take each pattern, and the first of them in trips.txt.
        std::vector<std::map<uint32_t, std::pair<int, size_t>>> counts(d_.routes.size());
        for (size_t t = 0; t < d_.trips.size(); ++t) {
            const FeedTrip& trip = d_.trips[t];
            if (trip.route == kNone)
                continue;
            // Counts trips without stop times too, so a route's total can be higher than the sum
            // over its patterns.
            ++d_.routes[trip.route].trips;
            if (trip.pattern == kNone)
                continue;
            // The pair is made only when the pattern is new to the route, so its second part stays
            // the first trip that took it.
            auto [it, fresh] = counts[trip.route].try_emplace(trip.pattern, 0, t);
            ++it->second.first;
        }
        for (size_t r = 0; r < d_.routes.size(); ++r) {
            int best = 0;
            size_t first = 0;
            for (const auto& [pattern, c] : counts[r])
                if (c.first > best || (c.first == best && c.second < first)) {
                    best = c.first;
                    first = c.second;
                    d_.routes[r].pattern = pattern;
                }
        }
    }

    const TableSource& source_;
    Feed::Data& d_;
    const Progress& progress_;
    uint64_t total_ = 0;
    uint64_t done_ = 0;
    IdIndex zoneIndex_;
    IdIndex stopIndex_;
    IdIndex fareIndex_;
};

} // namespace

// Fills `data` directly, so after an exception it holds whatever was read up to then.
void readFeed(const TableSource& source, Feed::Data& data, const Progress& progress)
{
    Reader(source, data, progress).run();
}

} // namespace gtfs
