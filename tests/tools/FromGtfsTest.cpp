// The command line of the feed import: what it lists, what it writes and how it exits.
#include "tests/support/TempDir.h"
#include "tests/tools/RunHy3conv.h"
#include "tests/support/ZipWriter.h"
#include "tests/tools/MadeFeed.h"
#include "tools/hy3conv/Hy3Conv.h"
#include "tools/hy3conv/ToolFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

using testing_support::MadeFeed;
using testing_support::RunResult;
using testing_support::TempDir;
using testing_support::hy3conv;

namespace {

// Two routes that import and one that cannot (a stop name without a Shift-JIS form).
std::string writeFeed(const TempDir& dir)
{
    // R2 runs from Z2 back to Z1, a direction no fare rule covers, so it imports with a blank
    // fare. R3 is the refused one, through S3.
    MadeFeed f;
    f.route("R1", "10", "駅前線").route("R2", "", "").route("R3", "3", "山線");
    f.stop("S1", "駅前", "Z1").stop("S2", "本町", "Z2").stop("S3", "𠮷野", "Z2");
    f.trip("R1", "T1", {"S1", "S2"}).trip("R1", "T2", {"S1", "S2"}).trip("R2", "T3", {"S2", "S1"});
    f.trip("R3", "T4", {"S1", "S3"});
    f.fare(150, "Z1", "Z1").fare(200, "Z1", "Z2").fare(150, "Z2", "Z2");
    testing_support::writeZip(dir.file("feed.zip"), f.tables());
    return dir.file("feed.zip");
}

} // namespace

// A refused route is still listed, with "-" for its number, and does not change the exit code. R2
// has no short name and gets the lowest free number, 1.
TEST(FromGtfs, ListsEveryRouteWithTheNumberItWouldGet)
{
    TempDir dir;
    const RunResult r = hy3conv({"from-gtfs", writeFeed(dir), "--list"});
    EXPECT_EQ(r.code, farecsv::kExitOk) << r.err;
    EXPECT_EQ(r.out,
              "R1\t10\t駅前線\t駅前 → 本町\t2 stops\t2 trips\tfares complete\n"
              "R2\t1\t\t本町 → 駅前\t2 stops\t1 trips\tfares incomplete\n"
              "R3\t-\t山線\t駅前 → 𠮷野\t2 stops\t1 trips\trefused: stop S3 \"𠮷野\": \"𠮷\" has no Shift-JIS form\n");
}

TEST(FromGtfs, WritesWhatItCanAndNamesWhatItRefuses)
{
    TempDir dir;
    const std::string feed = writeFeed(dir);
    // Neither "out" nor "routes" exists yet; the command has to make both.
    const std::string out = dir.file("out/routes");
    RunResult r = hy3conv({"from-gtfs", feed, "--out", out});
    EXPECT_EQ(r.code, farecsv::kExitOk) << r.err;
    // Files are named in the feed's route order, so 10 comes before 1, and routes.csv comes last.
    EXPECT_EQ(r.out, "wrote " + out + "/10.hy3\nwrote " + out + "/10tp.csv\nwrote " + out + "/1.hy3\nwrote " + out
                         + "/1tp.csv\nwrote " + out + "/routes.csv\n");
    EXPECT_NE(r.err.find("hy3conv: route R3: refused: stop S3"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("hy3conv: route R2 (1): warning: no fare rule for 1 zone pairs"), std::string::npos) << r.err;

    // Again: the files are there, so nothing is written without --overwrite.
    r = hy3conv({"from-gtfs", feed, "--out", out, "--route", "R1", "--trip", "T3=20"});
    EXPECT_EQ(r.code, farecsv::kExitFailed);
    EXPECT_NE(r.err.find("nothing was written: route R1: 10.hy3 is already in the folder"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out + "/20.hy3"));
    r = hy3conv({"from-gtfs", feed, "--out", out, "--route", "R1", "--trip", "T3=20", "--overwrite"});
    EXPECT_EQ(r.code, farecsv::kExitOk) << r.err;
    EXPECT_TRUE(std::filesystem::exists(out + "/20.hy3"));

    // The refusal that the first run merely reported is a failure when the route is asked for by
    // name.
    r = hy3conv({"from-gtfs", feed, "--out", out, "--route", "R3"});
    EXPECT_EQ(r.code, farecsv::kExitFailed);
    r = hy3conv({"from-gtfs", feed, "--out", out, "--route", "R7"});
    EXPECT_EQ(r.code, farecsv::kExitFailed);
    EXPECT_NE(r.err.find("the feed has no route R7"), std::string::npos) << r.err;
    r = hy3conv({"from-gtfs", dir.file("none.zip"), "--list"});
    EXPECT_EQ(r.code, farecsv::kExitFailed);
    EXPECT_NE(r.err.find("none.zip"), std::string::npos) << r.err;
}

TEST(FromGtfs, UsageErrorsExitWithTwo)
{
    // In order: no mode, no output or listing, both modes, a route choice with --list, --out
    // without its folder, numbers just outside 1 to 99999, an empty trip id, an unknown option and
    // two feeds. No feed.zip exists here, so exit code 2 also shows that arguments are judged
    // before the feed is opened.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"from-gtfs"},
             {"from-gtfs", "feed.zip"},
             {"from-gtfs", "feed.zip", "--list", "--out", "x"},
             {"from-gtfs", "feed.zip", "--list", "--route", "R1"},
             {"from-gtfs", "feed.zip", "--out"},
             {"from-gtfs", "feed.zip", "--out", "x", "--route", "R1=0"},
             {"from-gtfs", "feed.zip", "--out", "x", "--route", "R1=100000"},
             {"from-gtfs", "feed.zip", "--out", "x", "--trip", "=5"},
             {"from-gtfs", "feed.zip", "--out", "x", "--bogus"},
             {"from-gtfs", "a.zip", "b.zip", "--list"},
         }) {
        const RunResult r = hy3conv(args);
        // The last argument tells which case failed.
        EXPECT_EQ(r.code, farecsv::kExitUsage) << args.back();
        EXPECT_NE(r.err.find("hy3conv from-gtfs FEED --list"), std::string::npos);
    }
}
