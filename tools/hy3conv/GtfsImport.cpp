/*
 * Turns a feed into route files in a folder. The factory functions read the tables into
 * Feed::Data, then listRoutes converts each route once to learn whether it can be imported and
 * which number it would get. importInto works in stages: pick the jobs, convert them, number them,
 * build the bytes of the files in memory, and only then write. A job that fails on the way carries
 * a refusal text, and the later stages pass over it. Both paths number through assignNumbers, so
 * the list and an import without choices agree on the numbers.
 */
#include "tools/hy3conv/GtfsImport.h"

#include "platform/files/FileLookup.h"
#include "platform/files/FileStore.h"
#include "route/FareFile.h"
#include "tools/hy3conv/GtfsFiles.h"
#include "tools/hy3conv/GtfsRoute.h"
#include "tools/hy3conv/GtfsSource.h"
#include "tools/hy3conv/GtfsTables.h"
#include "tools/hy3conv/ToolFiles.h"

#include <filesystem>
#include <set>

namespace gtfs {
namespace {

constexpr int kHighestNumber = 99999;

// route_short_name as a route number: a whole number 1..99999, in ASCII or full-width digits.
int numberOf(std::string_view name)
{
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    // The limit is tested after each digit, so v never passes 999999 and cannot overflow however
    // long the name is. "012" gives 12, "100000" gives 0 at its sixth digit, and "12A" gives 0 at
    // the letter.
    long v = 0;
    size_t digits = 0;
    for (size_t i = 0; i < name.size(); ++digits) {
        int d;
        if (name[i] >= '0' && name[i] <= '9') {
            d = name[i] - '0';
            i += 1;
        } else if (name.substr(i, 2) == "\xEF\xBC" && i + 2 < name.size()
                   && static_cast<unsigned char>(name[i + 2]) >= 0x90
                   && static_cast<unsigned char>(name[i + 2]) <= 0x99) {
            // A full-width digit is three bytes in UTF-8, EF BC 90 for 0 up to EF BC 99 for 9, so
            // the third byte less 0x90 is its value.
            d = static_cast<unsigned char>(name[i + 2]) - 0x90;
            i += 3;
        } else {
            return 0;
        }
        v = v * 10 + d;
        if (v > kHighestNumber)
            return 0;
    }
    // A blank name has no digits and gives 0, as "0" itself does; assignNumbers takes 0 as no
    // usable number.
    return digits > 0 ? static_cast<int>(v) : 0;
}

// Numbers for the routes in order: the one asked for, else the short name's when no other
// takes it, else the lowest free from 1. `asked` 0 chooses; -1 skips the route.
std::vector<int> assignNumbers(const std::vector<int>& asked, const std::vector<std::string>& shortNames)
{
    // With asked {0, 5, 0, -1} and short names {"5", "x", "7", "7"}, the first pass gives 5 to the
    // second route, the second pass finds 5 taken but gives 7 to the third, and the last pass
    // gives 1 to the first: {1, 5, 7, 0}. Numbers asked for must all be reserved before any short
    // name is tried.
    std::vector<int> numbers(asked.size(), 0);
    std::set<int> taken;
    for (size_t i = 0; i < asked.size(); ++i)
        if (asked[i] > 0) {
            numbers[i] = asked[i];
            taken.insert(asked[i]);
        }
    for (size_t i = 0; i < asked.size(); ++i)
        if (asked[i] == 0) {
            const int n = numberOf(shortNames[i]);
            // insert() tells whether n was still free, so of two routes with the same short name
            // the earlier gets it.
            if (n > 0 && taken.insert(n).second)
                numbers[i] = n;
        }
    // Never moves back, since every number below it is already taken.
    int next = 1;
    for (size_t i = 0; i < asked.size(); ++i)
        if (asked[i] == 0 && numbers[i] == 0) {
            while (taken.count(next) > 0)
                ++next;
            // Routes left over keep 0, which importInto turns into a refusal.
            if (next > kHighestNumber)
                break;
            numbers[i] = next;
            taken.insert(next);
        }
    return numbers;
}

std::string routeName(const FeedRoute& r) { return r.longName.empty() ? r.shortName : r.longName; }

// A null flag means that the step cannot be cancelled.
void checkCancel(const Progress& p)
{
    if (p.cancel != nullptr && p.cancel->load())
        throw Cancelled();
}

// Runs the full conversion for each route but keeps only the outcome; importInto converts again.
// infos, asked and shortNames grow together, one entry per route, so one index serves all three.
void listRoutes(Feed::Data& d, const Progress& progress)
{
    std::vector<int> asked;
    std::vector<std::string> shortNames;
    for (uint32_t r = 0; r < d.routes.size(); ++r) {
        checkCancel(progress);
        const FeedRoute& route = d.routes[r];
        const ConvertedRoute c = convertRoute(d, r, route.pattern);
        RouteInfo info;
        info.routeId = route.id;
        info.name = routeName(route);
        // A refused route still shows its stops if it has a pattern; front() and back() rely on
        // the pattern holding at least one.
        if (route.pattern != kNone) {
            const auto& stops = d.patterns[route.pattern];
            info.stops = static_cast<int>(stops.size());
            info.firstStop = d.stops[stops.front()].name;
            info.lastStop = d.stops[stops.back()].name;
        }
        info.trips = route.trips;
        // faresComplete starts out true and stays so when convertRoute refuses early, so it counts
        // only without a refusal.
        info.faresComplete = c.refusal.empty() && c.faresComplete;
        info.refusal = c.refusal;
        d.infos.push_back(std::move(info));
        asked.push_back(c.refusal.empty() ? 0 : -1);
        shortNames.push_back(route.shortName);
    }
    const std::vector<int> numbers = assignNumbers(asked, shortNames);
    for (size_t i = 0; i < numbers.size(); ++i)
        d.infos[i].number = numbers[i];
}

// One route on its way through importInto. An empty refusal means that it is still to be written;
// once set, it is not cleared.
struct Job {
    uint32_t route = kNone;
    uint32_t pattern = kNone;
    int asked = 0;
    std::string refusal; // known before converting
    ConvertedRoute converted;
    int number = 0;
};

} // namespace

Feed::Feed(std::unique_ptr<Data> data) : d_(std::move(data)) {}
// Defined here because the header only declares Data, and unique_ptr needs the complete type to
// delete it.
Feed::~Feed() = default;

std::unique_ptr<Feed> Feed::open(const std::string& path, const Progress& progress)
{
    auto d = std::make_unique<Data>();
    readFeed(*openSource(path), *d, progress);
    listRoutes(*d, progress);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Feed>(new Feed(std::move(d)));
}

std::unique_ptr<Feed> Feed::fromTables(const std::map<std::string, std::string>& tables, const Progress& progress)
{
    auto d = std::make_unique<Data>();
    readFeed(*memorySource(tables), *d, progress);
    listRoutes(*d, progress);
    return std::unique_ptr<Feed>(new Feed(std::move(d)));
}

std::unique_ptr<Feed> Feed::fromZipBytes(std::string_view bytes, const Progress& progress)
{
    auto d = std::make_unique<Data>();
    readFeed(*zipSourceFromBytes(bytes), *d, progress);
    listRoutes(*d, progress);
    return std::unique_ptr<Feed>(new Feed(std::move(d)));
}

// The reference points into the feed's own data and must not outlive the Feed.
const std::vector<RouteInfo>& Feed::routes() const { return d_->infos; }

ImportResult Feed::importInto(const std::string& folder, const ImportOptions& options, const Progress& progress) const
{
    const Data& d = *d_;
    ImportResult result;
    // Returns a copy of the result as it stands, so refusals, reports and written paths gathered
    // so far reach the caller along with the error.
    const auto fail = [&](const std::string& why) {
        result.ok = false;
        result.error = why;
        return result;
    };
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return fail("the folder " + folder + " does not exist");

    // What to convert.
    std::vector<Job> jobs;
    const bool all = options.choices.empty();
    if (all) {
        for (uint32_t r = 0; r < d.routes.size(); ++r)
            jobs.push_back({r, d.routes[r].pattern, 0, {}, {}, 0});
    }
    // Numbers asked for explicitly. Choices that leave the number at 0 are not entered, so several
    // of them do not clash.
    std::set<int> asked;
    for (const Choice& c : options.choices) {
        Job job;
        // A trip id takes precedence: the route comes from the trip, and c.routeId is not looked
        // at.
        if (!c.tripId.empty()) {
            const uint32_t t = d.tripIndex.find(c.tripId);
            if (t == kNone)
                return fail("the feed has no trip " + c.tripId);
            const FeedTrip& trip = d.trips[t];
            if (trip.route == kNone)
                return fail("trip " + c.tripId + " belongs to no route of routes.txt");
            job.route = trip.route;
            job.pattern = trip.pattern;
            // Set before converting, so that the conversion is skipped and the message names the
            // trip.
            if (trip.pattern == kNone)
                job.refusal = "trip " + c.tripId + " has no stop times";
        } else {
            const uint32_t r = d.routeIndex.find(c.routeId);
            if (r == kNone)
                return fail("the feed has no route " + c.routeId);
            job.route = r;
            job.pattern = d.routes[r].pattern;
        }
        if (c.number < 0 || c.number > kHighestNumber)
            return fail("route number " + std::to_string(c.number) + " is outside 1 to 99999");
        if (c.number > 0 && !asked.insert(c.number).second)
            return fail("route number " + std::to_string(c.number) + " is asked for twice");
        job.asked = c.number;
        jobs.push_back(std::move(job));
    }

    // Convert, then number what converted.
    for (size_t i = 0; i < jobs.size(); ++i) {
        checkCancel(progress);
        Job& job = jobs[i];
        if (job.refusal.empty()) {
            job.converted = convertRoute(d, job.route, job.pattern);
            job.refusal = job.converted.refusal;
        }
        // Reported for refused jobs too, so the count reaches the total.
        if (progress.report)
            progress.report(i + 1, jobs.size());
    }
    // Numbering waits until after conversion so that a refused route, passed as -1, does not use
    // up a number another could have.
    std::vector<int> numbersAsked;
    std::vector<std::string> shortNames;
    for (const Job& job : jobs) {
        numbersAsked.push_back(job.refusal.empty() ? job.asked : -1);
        shortNames.push_back(d.routes[job.route].shortName);
    }
    const std::vector<int> numbers = assignNumbers(numbersAsked, shortNames);
    // A file of the name in another case ("12Tp.csv", "YOMI.CSV", as made on another system) is
    // the one the board reads while none has the exact name: it is the file kept or replaced.
    const auto path = [&](const std::string& name) {
        return platform::findFoldingCase((std::filesystem::path(folder) / name).string());
    };
    // The number must be settled first, since the names of the files to look for are built from
    // it.
    for (size_t i = 0; i < jobs.size(); ++i) {
        Job& job = jobs[i];
        job.number = numbers[i];
        if (job.refusal.empty() && job.number == 0)
            job.refusal = "no route number is free";
        if (job.refusal.empty() && !options.overwrite)
            for (const std::string& f : {std::to_string(job.number) + ".hy3", std::to_string(job.number) + "tp.csv"})
                if (const std::string p = path(f); platform::pathExists(p)) {
                    // Names the file as found in the folder, which may differ in case from the
                    // name looked for.
                    job.refusal = std::filesystem::path(p).filename().string() + " is already in the folder and is kept";
                    break;
                }
        if (!job.refusal.empty())
            result.refusals.push_back({d.routes[job.route].id, job.number, job.refusal});
    }
    // With choices, one refusal stops the whole import. Without them, refused routes are only
    // listed and the rest go on.
    if (!all && !result.refusals.empty())
        return fail("nothing was written: route " + result.refusals.front().routeId + ": "
                    + result.refusals.front().text);

    // Every file's bytes, before anything is written.
    std::vector<std::pair<std::string, std::string>> files;
    // Shared by all routes of this import, since they end up in one yomi.csv.
    std::vector<platform::Reading> readings;
    std::vector<IndexLine> index;
    for (const Job& job : jobs) {
        if (!job.refusal.empty())
            continue;
        const FeedRoute& route = d.routes[job.route];
        // A copy, because the job is const here and clashes between readings are added below.
        std::vector<std::string> reports = job.converted.reports;
        files.emplace_back(path(std::to_string(job.number) + ".hy3"), fareFileBytes(job.converted.rows));
        files.emplace_back(path(std::to_string(job.number) + "tp.csv"),
                           tapeFileBytes(routeName(route), job.number, job.converted.rows, reports));
        for (platform::Reading& r : stopReadings(d, job.converted, reports)) {
            // The first route to give a reading for a surface wins; a later, different one is only
            // reported, and an equal one is dropped silently.
            const auto same =
                std::find_if(readings.begin(), readings.end(), [&](const auto& o) { return o.surface == r.surface; });
            if (same == readings.end())
                readings.push_back(std::move(r));
            else if (same->kana != r.kana)
                reports.push_back("\"" + r.surface + "\" reads " + r.kana + " here and " + same->kana
                                  + " on a route before; " + same->kana + " is kept");
        }
        // Never empty here: convertRoute refuses a route with fewer than two stops.
        const auto& stops = job.converted.stops;
        index.push_back({job.number, route.id, routeName(route), d.stops[stops.front()].name,
                         d.stops[stops.back()].name, static_cast<int>(stops.size())});
        for (const std::string& text : reports)
            result.reports.push_back({route.id, job.number, text});
    }
    if (files.empty())
        return fail("no route could be imported");
    if (!d.hasTranslations)
        result.reports.push_back({"", 0, "the feed has no translations.txt, so no readings of stop names were added"});
    // Reading and merging the existing files can fail, so it happens while the folder is still
    // untouched.
    try {
        const std::string yomi = path("yomi.csv");
        std::vector<std::string> reports;
        const std::string own = platform::pathExists(yomi) ? farecsv::readFileBytes(yomi) : std::string();
        // yomi.csv joins the files only when the merge yields contents; routes.csv is added in
        // every case.
        if (const auto merged = mergedReadingFile(own, readings, reports))
            files.emplace_back(yomi, *merged);
        for (const std::string& text : reports)
            result.reports.push_back({"", 0, text});
        const std::string routesCsv = path("routes.csv");
        files.emplace_back(
            routesCsv,
            routeIndexFile(platform::pathExists(routesCsv) ? farecsv::readFileBytes(routesCsv) : std::string(), index));
    } catch (const farecsv::FileError& e) {
        return fail(std::string("nothing was written: ") + e.what());
    } catch (const FeedError& e) {
        return fail(std::string("nothing was written: ") + e.what());
    }

    // The last check: cancelling during the loop below would leave only part of the files
    // replaced.
    checkCancel(progress);
    // Goes in the order the files were added, so routes.csv comes last and a failure before it
    // leaves the old index in place. The loop stops at the first failure, and written then names
    // the files already replaced.
    for (const auto& [p, bytes] : files) {
        try {
            farecsv::writeFileAtomically(p, bytes);
        } catch (const farecsv::FileError& e) {
            return fail(e.what());
        }
        result.written.push_back(p);
    }
    result.ok = true;
    return result;
}

} // namespace gtfs
