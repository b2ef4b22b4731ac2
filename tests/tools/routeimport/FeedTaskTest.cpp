// The window's two long steps as its worker runs them: failures come back as texts, a cancel
// flag stops them with nothing written, and the progress reaches its end.
#include "tools/routeimport/FeedTask.h"
#include "tests/support/TempDir.h"
#include "tests/tools/MadeFeed.h"

#include <filesystem>
#include <gtest/gtest.h>

using testing_support::MadeFeed;
using testing_support::TempDir;

namespace {

// Each test writes a small made feed into a temporary folder and calls the open and import steps
// directly, with a ProgressMeter that carries both the progress reading and the cancel flag. The
// feed that opening returns is what the import works on, so an import needs a successful open
// first. A meter keeps its cancel until reset(), which therefore comes before the meter is used
// for another step.
MadeFeed smallFeed()
{
    MadeFeed f;
    f.route("R1", "10", "駅前線");
    f.stop("S1", "駅前", "Z1").stop("S2", "本町", "Z2").stop("S3", "車庫", "Z3");
    f.trip("R1", "T1", {"S1", "S2", "S3"});
    // Each zone is paired with itself and with the zones after it, so the one trip, which runs Z1,
    // Z2, Z3, finds a fare for any ride along it.
    f.fare(150, "Z1", "Z1")
        .fare(180, "Z1", "Z2")
        .fare(150, "Z2", "Z2")
        .fare(240, "Z1", "Z3")
        .fare(200, "Z2", "Z3")
        .fare(150, "Z3", "Z3");
    return f;
}

std::string writeFeed(const TempDir& dir, const MadeFeed& f)
{
    std::filesystem::create_directory(dir.file("feed"));
    for (const auto& [name, bytes] : f.tables())
        dir.write("feed/" + name, bytes);
    return dir.file("feed");
}

// A directory_iterator made without a path is the end, so this counts the direct entries,
// subfolders included. The folder must exist, or the iterator throws.
size_t filesIn(const std::string& folder)
{
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

} // namespace

TEST(FeedTask, ReadsAFeedAndImportsItWithProgressToTheEnd)
{
    TempDir dir;
    routeimport::ProgressMeter meter;
    EXPECT_EQ(meter.permille(), 0);
    routeimport::OpenOutcome open = routeimport::openFeed(writeFeed(dir, smallFeed()), meter);
    // An ASSERT, because the feed is dereferenced below.
    ASSERT_TRUE(open.feed) << open.error;
    EXPECT_FALSE(open.cancelled);
    EXPECT_EQ(meter.permille(), 1000);
    ASSERT_EQ(open.feed->routes().size(), 1u);

    std::filesystem::create_directory(dir.file("out"));
    meter.reset();
    EXPECT_EQ(meter.permille(), 0);
    gtfs::ImportOptions options;
    // Route, trip, number: the trip id is left empty, and 321 takes the place of the feed's own
    // 10, which is why the file looked for is 321.hy3.
    options.choices = {{"R1", "", 321}};
    const routeimport::ImportOutcome done = routeimport::importRoutes(*open.feed, dir.file("out"), options, meter);
    EXPECT_TRUE(done.result.ok) << done.result.error;
    EXPECT_EQ(meter.permille(), 1000);
    EXPECT_TRUE(std::filesystem::exists(dir.file("out/321.hy3")));
}

TEST(FeedTask, ACancelStopsEitherStepWithNothingWritten)
{
    TempDir dir;
    routeimport::ProgressMeter meter;
    const std::string feed = writeFeed(dir, smallFeed());
    // Cancelled before the step starts, so the outcome doesn't depend on how fast the step runs.
    meter.cancel();
    const routeimport::OpenOutcome stopped = routeimport::openFeed(feed, meter);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.feed);
    // A cancel is told by its flag alone; the error text stays empty.
    EXPECT_EQ(stopped.error, "");

    meter.reset();
    EXPECT_FALSE(meter.cancelled());
    const routeimport::OpenOutcome open = routeimport::openFeed(feed, meter);
    ASSERT_TRUE(open.feed);
    std::filesystem::create_directory(dir.file("out"));
    meter.cancel();
    const routeimport::ImportOutcome done = routeimport::importRoutes(*open.feed, dir.file("out"), {}, meter);
    EXPECT_TRUE(done.cancelled);
    EXPECT_EQ(filesIn(dir.file("out")), 0u);
}

TEST(FeedTask, AFeedThatCannotBeReadComesBackAsATextForTheUser)
{
    TempDir dir;
    MadeFeed noStops = smallFeed();
    const std::string feed = writeFeed(dir, noStops);
    std::filesystem::remove(dir.file("feed/stops.txt"));
    dir.write("broken.zip", "PK not really a zip");
    // Three ways to fail: a folder lacking one table, a path that isn't there, and a file that
    // only begins like a zip.
    for (const std::string& path : {feed, dir.file("missing"), dir.file("broken.zip")}) {
        routeimport::ProgressMeter meter;
        const routeimport::OpenOutcome out = routeimport::openFeed(path, meter);
        EXPECT_FALSE(out.feed) << path;
        EXPECT_FALSE(out.cancelled) << path;
        // With position 0, rfind can match only at the start, so this tests for a prefix.
        EXPECT_EQ(out.error.rfind("路線データを読めません：", 0), 0u) << out.error;
    }
    routeimport::ProgressMeter meter;
    const routeimport::OpenOutcome out = routeimport::openFeed(feed, meter);
    EXPECT_NE(out.error.find("stops.txt"), std::string::npos) << out.error; // the missing table is named
}
