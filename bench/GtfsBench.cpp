// Importing a whole feed of realistic size (300 routes, 3,000 stops, 1,000,000 stop times,
// 500,000 fare rules, zipped), beside just inflating the same zip and splitting its lines.
// Budgets: reading the feed and converting every route (what the list shows) takes at most 3
// times the inflating, and the whole import's peak memory stays below the feed's unzipped size.
// The whole import, which also flushes its 600 files to the disk one by one, is timed beside
// them: that part is the disk's, not the reader's. Each figure comes from a fresh process of this
// program; the program exits non-zero when a budget is missed.
#include "bench/BudgetReport.h"
#include "platform/zip/ZipArchive.h"
#include "tests/support/ZipWriter.h"
#include "tools/hy3conv/GtfsImport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Run without arguments, the program builds a synthetic feed in memory, writes it as a zip in a
// temporary directory and measures three jobs on it. For each job it starts itself again with a
// mode word (--inflate, --open or --import), and main sends that child straight to the matching
// function. A child answers only through its exit code, while the parent takes the wall time and,
// from wait4, the peak memory. The runs of a job are folded into one Run, and BudgetReport turns
// the three Runs into messages and the exit code. The checks in the children rest on the constants
// below, so the generator and the checks must change together.
constexpr int kRoutes = 300;
constexpr int kStops = 3000;
constexpr int kStopsPerRoute = 25;
constexpr long kStopTimes = 1000000;
constexpr int kZonesAhead = 105; // general fare rules from each zone to the next ones
constexpr double kTimeBudget = 3.0;
constexpr int kRuns = 5;

// Appends every part (GCC 12 warns wrongly about "literal" + std::string at -O3).
template <class... Parts>
void add(std::string& out, const Parts&... parts)
{
    ((out += parts), ...);
}

std::string num(long v) { return std::to_string(v); }

// Grows by 10 for each zone between the two, in either direction: zones 3 and 7 give 150 + 10 * 4
// = 190.
int price(int from, int to) { return 150 + 10 * std::abs(to - from); }

// The feed's tables; returns their unzipped size.
std::map<std::string, std::string> makeFeed()
{
    // Keyed by the member's file name. References to the values stay valid while later tables are
    // inserted, because std::map does not move its nodes; an unordered or flat container would not
    // promise that for each kind of reference used here.
    std::map<std::string, std::string> t;
    std::string& stops = t["stops.txt"];
    stops = "stop_id,stop_code,stop_name,stop_desc,stop_lat,stop_lon,zone_id,stop_url,location_type,parent_station,"
            "platform_code\n";
    std::string& tr = t["translations.txt"];
    tr = "table_name,field_name,language,translation,record_id,record_sub_id,field_value\n";
    for (int s = 0; s < kStops; ++s) {
        const std::string id = num(100000 + s);
        // Each stop is a fare zone of its own: stop 7 has the id 100007 and the zone Z7. The fare
        // rules below use the same numbers.
        add(stops, id, ",,停留所", num(s), "番,,35.", num(100000 + s), ",139.", num(200000 + s), ",Z", num(s),
            ",,0,,\n");
        add(tr, "stops,stop_name,ja-Hrkt,ていりゅうじょ", num(s), "ばん,", id, ",,\n");
    }
    std::string& routes = t["routes.txt"];
    routes = "route_id,agency_id,route_short_name,route_long_name,route_desc,route_type,route_url,route_color,route_"
             "text_color\n";
    std::string& trips = t["trips.txt"];
    trips = "route_id,service_id,trip_id,trip_headsign,trip_short_name,direction_id,block_id,shape_id\n";
    std::string& times = t["stop_times.txt"];
    times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence,stop_headsign,pickup_type,drop_off_type,shape_"
            "dist_traveled,timepoint\n";
    // A row comes to at most 48 bytes with these ids, so 60 a row keeps the string from being
    // reallocated as it grows.
    times.reserve(static_cast<size_t>(kStopTimes) * 60);
    std::string& rules = t["fare_rules.txt"];
    rules = "fare_id,route_id,origin_id,destination_id,contains_id\n";
    long rows = 0;
    // Both divisions round down: 1,000,000 / 300 = 3,333, then / 25 = 133, and the added one makes
    // 134 trips.
    const long tripsPerRoute = kStopTimes / kRoutes / kStopsPerRoute + 1;
    for (int r = 0; r < kRoutes && rows < kStopTimes; ++r) {
        const std::string rid = num((110000L + r) * 10);
        add(routes, rid, ",8000020130001,", num(r + 1), ",系統", num(r + 1), "線,,3,,,\n");
        // The modulus keeps a route's 25 stops inside the table: first is at most 2,974, so the
        // last stop is at most 2,998. Neighbouring routes start ten stops apart and so share
        // stops.
        const int first = (r * 10) % (kStops - kStopsPerRoute);
        for (long k = 0; k < tripsPerRoute && rows < kStopTimes; ++k) {
            std::string tid = rid;
            add(tid, "_", num(k));
            add(trips, rid, ",平日,", tid, ",行先,,0,,\n");
            // Every third trip turns back five stops early.
            const int n = k % 3 == 2 ? kStopsPerRoute - 5 : kStopsPerRoute;
            for (int i = 0; i < n && rows < kStopTimes; ++i, ++rows) {
                // The modulus bounds the time to 18 hours from 06:00, so the hour stays within 23.
                // Trip 10 at its fourth stop (i = 3) gives 76 minutes, written 07:16:00.
                const int minute = static_cast<int>(k * 7 + i * 2) % 1080;
                char hhmm[16];
                std::snprintf(hhmm, sizeof hhmm, "%02d:%02d:00", 6 + minute / 60, minute % 60);
                add(times, tid, ",", hhmm, ",", hhmm, ",", num(100000 + first + i), ",", num(i + 1), ",,0,0,,1\n");
            }
        }
        // Rules for this route alone, for all 25 * 25 = 625 ordered pairs of its zones. The extra
        // 5 yen gives them other fare ids than the general rules have: one zone apart is F165 here
        // and F160 there.
        for (int o = first; o < first + kStopsPerRoute; ++o)
            for (int d = first; d < first + kStopsPerRoute; ++d)
                add(rules, "F", num(price(o, d) + 5), ",", rid, ",Z", num(o), ",Z", num(d), ",\n");
    }
    // General rules leave route_id empty and run only from a zone to itself and up to 104 zones
    // ahead, cut off at the last zone.
    for (int o = 0; o < kStops; ++o)
        for (int d = o; d < std::min(kStops, o + kZonesAhead); ++d)
            add(rules, "F", num(price(o, d)), ",,Z", num(o), ",Z", num(d), ",\n");
    std::string& fares = t["fare_attributes.txt"];
    fares = "fare_id,price,currency_type,payment_method,transfers,transfer_duration\n";
    // Steps of 5 cover both kinds of fare id, those ending in 0 and those ending in 5. The upper
    // bound lies above the dearest rule, 150 + 10 * 104 = 1,190.
    for (int p = 150; p <= 150 + 10 * kStops + 5; p += 5)
        add(fares, "F", num(p), ",", num(p), ",JPY,0,0,\n");
    t["agency.txt"] = "agency_id,agency_name,agency_url,agency_timezone,agency_lang\n8000020130001,市営バス,http://"
                      "example.jp,Asia/Tokyo,ja\n";
    t["agency_jp.txt"] =
        "agency_id,agency_official_name,agency_zip_number,agency_address\n8000020130001,市交通局,1000001,東京都\n";
    t["calendar.txt"] = "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,end_date\n平日,"
                        "1,1,1,1,1,0,0,20270101,20271231\n";
    t["feed_info.txt"] = "feed_publisher_name,feed_publisher_url,feed_lang,feed_start_date,feed_end_date,feed_"
                         "version\n市交通局,http://example.jp,ja,20270101,20271231,1\n";
    return t;
}

// The child's work: inflate every member and split it into lines.
int inflateAndSplit(const std::string& zip)
{
    platform::ZipArchive z(zip);
    size_t lines = 0;
    for (uint64_t i = 0; i < z.count(); ++i) {
        // Holds the start of a line that a piece cut off. With pieces "ab\ncd" and "ef\n", "cd"
        // waits here and the second line is completed as "cdef". It is new for each member, so no
        // text runs from one into the next.
        std::string carry;
        z.read(i, [&](std::string_view piece) {
            size_t start = 0;
            for (const char* p;
                 (p = static_cast<const char*>(std::memchr(piece.data() + start, '\n', piece.size() - start)));) {
                const size_t end = static_cast<size_t>(p - piece.data());
                carry.append(piece.substr(start, end - start));
                ++lines;
                carry.clear();
                // This may equal the piece's size after a final newline; memchr then searches zero
                // bytes and ends the loop, and the substr below yields an empty view.
                start = end + 1;
            }
            carry.append(piece.substr(start));
            return true;
        });
    }
    return lines > 0 ? 0 : 1;
}

int openOnly(const std::string& zip)
{
    try {
        // Comparing the count keeps a feed that was only partly read from passing as a fast run.
        return gtfs::Feed::open(zip)->routes().size() == kRoutes ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_gtfs: %s\n", e.what());
        return 1;
    }
}

int importAll(const std::string& zip, const std::string& out)
{
    try {
        // A refused route fails the run even when the result is ok, so the time stands for a
        // complete import.
        const gtfs::ImportResult r = gtfs::Feed::open(zip)->importInto(out, {{}, true});
        return r.ok && r.refusals.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_gtfs: %s\n", e.what());
        return 1;
    }
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

Run runChild(const std::vector<std::string>& args)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // These pointers refer to self and to the caller's strings, which must live until execv.
        // The const_cast only satisfies its signature.
        std::vector<char*> argv;
        std::string self = "/proc/self/exe";
        argv.push_back(self.data());
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv needs the closing null. It returns only on failure, and _exit then ends the child
        // without flushing output buffers copied from the parent.
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage use{};
    ::wait4(pid, &status, 0, &use);
    Run r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in KiB.
    r.peakKiB = use.ru_maxrss;
    // A child ended by a signal fails the first test; the exit codes 1 and 127 fail the second.
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// Joins the fastest time with the highest peak, which may come from different runs: 1.2 s with 80
// MiB and 1.0 s with 90 MiB give 1.0 s and 90 MiB. The first failed run is returned at once, with
// ok false.
Run best(const std::vector<std::string>& args)
{
    Run b;
    for (int i = 0; i < kRuns; ++i) {
        const Run r = runChild(args);
        if (!r.ok)
            return r;
        // The test for the first run is needed because b.seconds starts at 0, which no run could
        // beat.
        if (i == 0 || r.seconds < b.seconds)
            b.seconds = r.seconds;
        b.peakKiB = std::max(b.peakKiB, r.peakKiB);
        b.ok = true;
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--inflate") == 0)
        return inflateAndSplit(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0)
        return openOnly(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--import") == 0)
        return importAll(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--make") == 0) { // the feed alone, for profiling
        testing_support::writeZip(argv[2], makeFeed());
        return 0;
    }

    char tmpl[] = "/tmp/tvn-bench-gtfs-XXXXXX";
    if (::mkdtemp(tmpl) == nullptr)
        return 1;
    const std::string dir = tmpl;
    const std::string zip = dir + "/feed.zip";
    uint64_t unzipped = 0;
    {
        // The tables are freed at the end of this block, before the first fork. On Linux a child's
        // reported peak can include what it held between fork and execv, so a feed still in memory
        // here could inflate the figures.
        const auto tables = makeFeed();
        for (const auto& [name, bytes] : tables)
            unzipped += bytes.size();
        testing_support::writeZip(zip, tables);
    }
    std::filesystem::create_directory(dir + "/out");
    const Run inflate = best({"--inflate", zip});
    const Run open = best({"--open", zip});
    const Run import = best({"--import", zip, dir + "/out"});
    std::filesystem::remove_all(dir);

    const double unzippedMiB = static_cast<double>(unzipped) / (1 << 20);
    std::printf("feed: %.1f MiB unzipped\n", unzippedMiB);
    const auto mib = [](long kib) { return static_cast<double>(kib) / 1024; };
    std::printf("inflate and split lines:       %.3f s, peak %.1f MiB\n", inflate.seconds, mib(inflate.peakKiB));
    std::printf("read and convert every route:  %.3f s, peak %.1f MiB (%.2f times the inflating, budget %.1f)\n",
                open.seconds, mib(open.peakKiB), open.seconds / inflate.seconds, kTimeBudget);
    std::printf("whole import, files written:   %.3f s, peak %.1f MiB (%.2f of the unzipped feed, budget below 1)\n",
                import.seconds, mib(import.peakKiB), mib(import.peakKiB) / unzippedMiB);
    // Puts the figures out ahead of the messages on stderr when stdout is buffered.
    std::fflush(stdout);
    bench::BudgetReport report;
    // The other checks still run after a failure, so one failed run can bring several messages.
    report.check(!inflate.ok || !open.ok || !import.ok, "a run failed");
    report.check(open.seconds > kTimeBudget * inflate.seconds, "reading the feed took %.2f times the inflating",
                 open.seconds / inflate.seconds);
    // Both sides are in MiB, and an equal peak already counts as a miss, unlike the time budget,
    // where exactly 3 times is kept.
    report.check(mib(import.peakKiB) >= unzippedMiB,
                 "the import's peak memory %.1f MiB is not below the feed's %.1f MiB", mib(import.peakKiB),
                 unzippedMiB);
    return report.exitCode();
}
