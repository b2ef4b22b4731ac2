/*
 * Reads the command's arguments into an Args, opens the feed, then either prints one tab-separated
 * line per route or lets the feed import itself into a folder. parseArgs checks the whole command
 * line before a file is opened, so a mistake in it ends with kExitUsage and the usage text, while
 * a feed or file failure ends with kExitFailed. What the import refused or doubted goes to `err`,
 * the paths it wrote to `out`.
 */
#include "tools/hy3conv/FromGtfs.h"

#include "platform/runtime/AppError.h"
#include "platform/files/FileStore.h"
#include "tools/hy3conv/GtfsImport.h"
#include "tools/hy3conv/Hy3Conv.h"

#include <charconv>
#include <ostream>

namespace farecsv {

const char* const kFromGtfsUsage =
    "       hy3conv from-gtfs FEED --list\n"
    "       hy3conv from-gtfs FEED --out DIR [--route ROUTE_ID[=NUMBER]]... [--trip TRIP_ID[=NUMBER]]... "
    "[--overwrite]\n"
    "FEED is a timetable feed's .zip or a folder of its .txt tables. --list prints every route:\n"
    "route id, number, name, first -> last stop, stops, trips, whether its fares are complete.\n"
    "--out writes NUMBER.hy3, NUMBERtp.csv, yomi.csv and routes.csv into DIR for the routes\n"
    "given (all of them when none is), all or nothing; existing files are kept unless --overwrite.\n";

namespace {

// `list` and `out` exclude each other; parseArgs lets through just one of them, so runFromGtfs
// needs to test `list` alone.
struct Args {
    std::string feed;
    bool list = false;
    std::string out;
    gtfs::ImportOptions options;
};

// "ID" or "ID=NUMBER"; false when the number is no whole number 1..99999.
bool parseChoice(const std::string& text, bool trip, gtfs::Choice& choice)
{
    // The last '=' divides, so an id may itself hold one: "A=B=12" gives id "A=B" and number 12.
    // Such an id must be given with its number, since "A=B" alone would take "B" for the number
    // and fail.
    const size_t eq = text.rfind('=');
    std::string id = text;
    if (eq != std::string::npos) {
        id = text.substr(0, eq);
        const std::string n = text.substr(eq + 1);
        const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), choice.number);
        // from_chars stops at the first character that is no digit, so the end must be checked
        // too: "12x" would otherwise pass as 12. A number too large for the type shows up in `ec`.
        if (n.empty() || ec != std::errc() || end != n.data() + n.size() || choice.number < 1 || choice.number > 99999)
            return false;
    }
    // "=5" leaves no id and is refused as well.
    if (id.empty())
        return false;
    (trip ? choice.tripId : choice.routeId) = id;
    return true;
}

bool parseArgs(const std::vector<std::string>& args, Args& a, std::ostream& err)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        const bool takesValue = s == "--out" || s == "--route" || s == "--trip";
        // Checked before the branches below step to args[++i], which would run past the end. The
        // value is taken whatever it looks like: "--out --list" names a folder "--list".
        if (takesValue && i + 1 >= args.size()) {
            err << "hy3conv: " << s << " needs a value\n";
            return false;
        }
        if (s == "--list") {
            a.list = true;
        } else if (s == "--overwrite") {
            a.options.overwrite = true;
        } else if (s == "--out") {
            a.out = args[++i];
        } else if (s == "--route" || s == "--trip") {
            gtfs::Choice c;
            // After ++i, args[i] is the value while `s` still refers to the option, so the message
            // below can show both.
            if (!parseChoice(args[++i], s == "--trip", c)) {
                err << "hy3conv: " << s << " " << args[i] << ": give an id, or id=NUMBER with NUMBER 1 to 99999\n";
                return false;
            }
            a.options.choices.push_back(c);
        } else if (!s.empty() && s[0] == '-' && s != "-") {
            err << "hy3conv: unknown option " << s << "\n";
            return false;
        } else if (a.feed.empty()) {
            // A lone "-" also arrives here and counts as a feed name.
            a.feed = s;
        } else {
            err << "hy3conv: more than one feed: " << s << "\n";
            return false;
        }
    }
    // The == holds when both --list and --out are given and when neither is, so exactly one must
    // be present. Choices and --overwrite matter to an import alone and are refused with --list.
    if (a.feed.empty() || a.list == !a.out.empty() || (a.list && (!a.options.choices.empty() || a.options.overwrite))) {
        err << "hy3conv: give a feed and either --list or --out DIR\n";
        return false;
    }
    return true;
}

void printList(const gtfs::Feed& feed, std::ostream& out)
{
    for (const gtfs::RouteInfo& r : feed.routes()) {
        // A route whose number is 0 or less shows "-", which keeps the columns in place.
        out << r.routeId << '\t' << (r.number > 0 ? std::to_string(r.number) : "-") << '\t' << r.name << '\t'
            << r.firstStop << " → " << r.lastStop << '\t' << r.stops << " stops\t" << r.trips << " trips\t";
        // A refused route shows its reason in place of the state of its fares.
        if (!r.refusal.empty())
            out << "refused: " << r.refusal;
        else
            out << (r.faresComplete ? "fares complete" : "fares incomplete");
        out << '\n';
    }
}

std::string whose(const gtfs::Message& m)
{
    // A message without a route id gets no prefix; otherwise the result is like "route R1 (12): ",
    // with the number left out when it is not positive.
    if (m.routeId.empty())
        return "";
    return "route " + m.routeId + (m.number > 0 ? " (" + std::to_string(m.number) + ")" : "") + ": ";
}

} // namespace

int runFromGtfs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Args a;
    // parseArgs has already written what was wrong; the usage follows it.
    if (!parseArgs(args, a, err)) {
        err << "usage:\n" << kFromGtfsUsage;
        return kExitUsage;
    }
    try {
        const std::unique_ptr<gtfs::Feed> feed = gtfs::Feed::open(a.feed);
        if (a.list) {
            printList(*feed, out);
            return kExitOk;
        }
        // Made after the feed is open, so a feed that fails to open leaves no new folder behind.
        platform::makeFolders(a.out);
        const gtfs::ImportResult r = feed->importInto(a.out, a.options);
        // Refusals and warnings come before the test of r.ok, so they are seen for a failed import
        // too, ahead of its error.
        for (const gtfs::Message& m : r.refusals)
            err << "hy3conv: " << whose(m) << "refused: " << m.text << '\n';
        for (const gtfs::Message& m : r.reports)
            err << "hy3conv: " << whose(m) << "warning: " << m.text << '\n';
        for (const std::string& p : r.written)
            out << "wrote " << p << '\n';
        if (!r.ok) {
            err << "hy3conv: " << r.error << '\n';
            return kExitFailed;
        }
        return kExitOk;
    } catch (const gtfs::FeedError& e) {
        err << "hy3conv: " << a.feed << ": " << e.what() << '\n';
    } catch (const platform::AppError& e) {
        err << "hy3conv: " << a.out << ": " << e.description() << '\n';
    }
    // Both handlers end here, after naming the feed or the output folder as the place of the
    // trouble.
    return kExitFailed;
}

} // namespace farecsv
