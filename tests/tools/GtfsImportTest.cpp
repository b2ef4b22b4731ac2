// Routes imported from made feeds: every file written is compared whole with what the feed says.
#include "tools/hy3conv/GtfsImport.h"
#include "platform/text/ShiftJis.h"
#include "route/FareFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"
#include "tests/tools/MadeFeed.h"
#include "tools/hy3conv/ToolFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

using testing_support::MadeFeed;
using testing_support::TempDir;

namespace {

// Fares counts from 1, so fares[k] is what the holder of ticket k + 1 pays at this stop: {180,
// 150} means 180 for ticket 1 and 150 for ticket 2. Fares left out keep what a new FareRow holds.
FareRow row(const std::string& name, int ticket, const std::vector<int>& fares)
{
    FareRow r;
    r.StopName = name;
    r.TicketNumber = static_cast<int16_t>(ticket);
    for (size_t k = 0; k < fares.size(); ++k)
        r.Fares(static_cast<int>(k + 1)) = static_cast<int16_t>(fares[k]);
    return r;
}

// Reads the tables from memory, without a zip or folder. The default options choose no route,
// which means all that can be imported, and do not overwrite.
gtfs::ImportResult importFeed(const MadeFeed& f, const TempDir& dir, const gtfs::ImportOptions& o = {})
{
    return gtfs::Feed::fromTables(f.tables())->importInto(dir.path(), o);
}

std::string fileIn(const TempDir& dir, const std::string& name) { return farecsv::readFileBytes(dir.file(name)); }

// Sorted because a directory is listed in no fixed order. The order is by bytes: "1.hy3" before
// "10.hy3", "10tp.csv" before "1tp.csv", and capitals before small letters.
std::vector<std::string> filesIn(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The messages about one route, joined, for looking into.
std::string about(const std::vector<gtfs::Message>& messages, const std::string& routeId)
{
    // An empty routeId picks out the messages that belong to no route, such as those about
    // yomi.csv.
    std::string all;
    for (const gtfs::Message& m : messages)
        if (m.routeId == routeId)
            all += m.text + "\n";
    return all;
}

// A choice by route id; the empty second field names no trip, and number 0 leaves the number to
// the importer.
gtfs::Choice route(const std::string& id, int number = 0) { return {id, "", number}; }

// Four stops in three zones (the middle two share one), on two routes: R1 takes all four and
// has a fare of its own from Z1 to Z3; R2 skips 市役所前. No rule gives the fare within Z1.
MadeFeed townFeed()
{
    MadeFeed f;
    f.route("R1", "10", "駅前線").route("R2", "", "急行");
    f.stop("S1", "駅前", "Z1").stop("S2", "本町", "Z2").stop("S3", "市役所前", "Z2").stop("S4", "車庫", "Z3");
    f.trip("R1", "T1", {"S1", "S2", "S3", "S4"}).trip("R2", "T2", {"S1", "S2", "S4"});
    // Z1 to Z3 costs 240 here and 230 for R1 below, so a test can tell which of the two rules was
    // used.
    f.fare(180, "Z1", "Z2").fare(150, "Z2", "Z2").fare(240, "Z1", "Z3").fare(200, "Z2", "Z3").fare(150, "Z3", "Z3");
    f.fare(230, "Z1", "Z3", "R1");
    return f;
}

} // namespace

TEST(GtfsImport, TicketsFollowTheZonesAndFaresTheRulesBetweenThem)
{
    TempDir dir;
    const gtfs::ImportResult r = importFeed(townFeed(), dir);
    ASSERT_TRUE(r.ok) << r.error;
    // The ticket number goes up when the zone changes: 市役所前 shares Z2 with 本町, so both have ticket
    // 2 and the same fares. The 0 in the first row is the blank fare within Z1.
    EXPECT_EQ(fileIn(dir, "10.hy3"), fareFileBytes({row("駅前", 1, {0}), row("本町", 2, {180, 150}),
                                                    row("市役所前", 2, {180, 150}), row("車庫", 3, {230, 200, 150})}));
    // R2 has no short name: the lowest free number; no fare of its own from Z1 to Z3.
    EXPECT_EQ(fileIn(dir, "1.hy3"),
              fareFileBytes({row("駅前", 1, {0}), row("本町", 2, {180, 150}), row("車庫", 3, {240, 200, 150})}));
    // Rows are ordered by number, not as in the feed, where R1 comes first.
    EXPECT_EQ(fileIn(dir, "routes.csv"), "number,route_id,name,first_stop,last_stop,stops\n"
                                         "1,R2,急行,駅前,車庫,3\n"
                                         "10,R1,駅前線,駅前,車庫,4\n");
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"1.hy3", "10.hy3", "10tp.csv", "1tp.csv", "routes.csv"}));
    EXPECT_NE(about(r.reports, "R1").find("no fare rule for 1 zone pairs, whose fares are left blank: Z1 → Z1"),
              std::string::npos)
        << about(r.reports, "R1");
    // A missing fare rule is a report and not a refusal.
    EXPECT_TRUE(r.refusals.empty());
}

TEST(GtfsImport, AZonePerStopGivesATicketPerStop)
{
    MadeFeed f;
    f.route("R1", "3", "");
    f.stop("A", "一丁目", "1").stop("B", "二丁目", "2").stop("C", "三丁目", "3");
    f.trip("R1", "T1", {"A", "B", "C"});
    for (int o = 1; o <= 3; ++o)
        for (int d = o; d <= 3; ++d)
            f.fare(150 + 30 * (d - o), std::to_string(o), std::to_string(d));
    TempDir dir;
    ASSERT_TRUE(importFeed(f, dir).ok);
    EXPECT_EQ(fileIn(dir, "3.hy3"), fareFileBytes({row("一丁目", 1, {150}), row("二丁目", 2, {180, 150}),
                                                   row("三丁目", 3, {210, 180, 150})}));
}

// A loop through 本町 twice: the feed prices Z1 → Z2 at 160 for the short ride and 260 for the
// long one, and Z3 → Z4 at 120 and 130, both below the fare the ticket showed before.
TEST(GtfsImport, SeveralPricesForAPairNeverLetAFareFall)
{
    // Ticket 1 has reached 210 at 山手, so the second call at 本町 takes 260 and not 160. For ticket 3
    // neither price at 終点 reaches the 170 shown before, so the higher one, 130, is taken. A pair
    // with a single price keeps it even if that is lower: ticket 2 goes from 170 back to 150.
    MadeFeed f;
    f.route("R1", "5", "循環");
    f.stop("A", "駅前", "Z1").stop("B", "本町", "Z2").stop("C", "山手", "Z3").stop("D", "終点", "Z4");
    f.trip("R1", "T1", {"A", "B", "C", "B", "D"});
    f.fare(150, "Z1", "Z1").fare(160, "Z1", "Z2").fare(260, "Z1", "Z2").fare(210, "Z1", "Z3").fare(300, "Z1", "Z4");
    f.fare(150, "Z2", "Z2").fare(170, "Z2", "Z3").fare(250, "Z2", "Z4");
    f.fare(150, "Z3", "Z3").fare(170, "Z3", "Z2").fare(130, "Z3", "Z4").fare(120, "Z3", "Z4");
    f.fare(150, "Z4", "Z4");
    TempDir dir;
    const gtfs::ImportResult r = importFeed(f, dir);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(fileIn(dir, "5.hy3"),
              fareFileBytes({row("駅前", 1, {150}), row("本町", 2, {160, 150}), row("山手", 3, {210, 170, 150}),
                             row("本町", 4, {260, 150, 170, 150}), row("終点", 5, {300, 250, 130, 250, 150})}));
    // Both pairs are reported, including Z1 → Z2, where each of the two prices is used once.
    EXPECT_NE(about(r.reports, "R1").find("several prices for 2 zone pairs"), std::string::npos);
    EXPECT_NE(about(r.reports, "R1").find("Z1 → Z2, Z3 → Z4"), std::string::npos) << about(r.reports, "R1");
}

TEST(GtfsImport, RulesLeavingAZoneEmptyStandForAnyZone)
{
    // A flat fare for the whole route, and a general one that the route's own rule outranks.
    MadeFeed f;
    f.route("R1", "1", "").route("R2", "2", "");
    // 丙 has no zone at all. The rules with empty zones still price it, and it gets a ticket of its
    // own after Z2.
    f.stop("A", "甲", "Z1").stop("B", "乙", "Z2").stop("C", "丙", "");
    f.trip("R1", "T1", {"A", "B", "C"}).trip("R2", "T2", {"A", "B"});
    f.fare(100, "", "", "R1").fare(200, "", "");
    TempDir dir;
    const gtfs::ImportResult r = importFeed(f, dir);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(fileIn(dir, "1.hy3"),
              fareFileBytes({row("甲", 1, {100}), row("乙", 2, {100, 100}), row("丙", 3, {100, 100, 100})}));
    EXPECT_EQ(fileIn(dir, "2.hy3"), fareFileBytes({row("甲", 1, {200}), row("乙", 2, {200, 200})}));
    // The general fare of 200 also matches R1, but it does not count as a second price beside the
    // route's own rule, so nothing is reported.
    EXPECT_EQ(about(r.reports, "R1"), "");
}

TEST(GtfsImport, TheAnnouncementFileGreetsThenAnnouncesEveryNextStop)
{
    TempDir dir;
    MadeFeed f = townFeed();
    f.stops += "S9,\"大通り,西\",35,139,Z2\n";
    // Two trips with this pattern outnumber the single T1 of the town feed, so R1 is imported with
    // the stops S1, S9 and S4.
    f.trip("R1", "T9", {"S1", "S9", "S4"}).trip("R1", "T8", {"S1", "S9", "S4"});
    ASSERT_TRUE(importFeed(f, dir, {{route("R1")}, false}).ok);
    // The name with a comma makes the whole text quoted, or the comma would split the field. The
    // first stop is not announced, and the last has a wording of its own.
    EXPECT_EQ(fileIn(dir, "10tp.csv"),
              platform::toShiftJis("ご乗車ありがとうございます。このバスは、駅前線、車庫行きです。,0,0\r\n"
                                   "\"次は、大通り,西です。\",1,1\r\n"
                                   "次は終点、車庫です。,1,3\r\n"));
    // A route without a name is greeted by its number.
    f.route("R3", "", "").trip("R3", "T7", {"S1", "S2", "S4"});
    // The same folder is used again without overwriting: routes.csv is already there, but it is
    // updated and does not stop the import as a route's own files would.
    ASSERT_TRUE(importFeed(f, dir, {{route("R3", 7)}, false}).ok);
    EXPECT_EQ(fileIn(dir, "7tp.csv"),
              platform::toShiftJis("ご乗車ありがとうございます。このバスは、7系統、車庫行きです。,0,0\r\n"
                                   "次は、本町です。,1,1\r\n"
                                   "次は終点、車庫です。,1,3\r\n"));
}

TEST(GtfsImport, TheMostFrequentStopPatternIsTakenUnlessATripIsChosen)
{
    MadeFeed f;
    f.route("R1", "", "");
    f.stop("A", "甲", "").stop("B", "乙", "").stop("C", "丙", "").stop("D", "丁", "");
    // Stops A, B are run once, A, B, C twice (T2, T4) and A, C, D twice (T3, T5). T2 comes before
    // T3, so A, B, C wins the tie.
    f.trip("R1", "T1", {"A", "B"}).trip("R1", "T2", {"A", "B", "C"}).trip("R1", "T3", {"A", "C", "D"});
    f.trip("R1", "T4", {"A", "B", "C"}).trip("R1", "T5", {"A", "C", "D"});
    f.fare(100, "", "");
    const auto feed = gtfs::Feed::fromTables(f.tables());
    ASSERT_EQ(feed->routes().size(), 1u);
    // Two patterns with two trips each: the one whose first trip comes first.
    EXPECT_EQ(feed->routes()[0].stops, 3);
    EXPECT_EQ(feed->routes()[0].lastStop, "丙");
    // The count covers every trip of the route, not just those of the chosen pattern.
    EXPECT_EQ(feed->routes()[0].trips, 5);
    TempDir dir;
    // Choosing T1 brings in the pattern that lost. Its two stops both have an empty zone, which
    // counts as the same zone, so both have ticket 1.
    ASSERT_TRUE(feed->importInto(dir.path(), {{{"", "T1", 4}}, false}).ok);
    EXPECT_EQ(fileIn(dir, "4.hy3"), fareFileBytes({row("甲", 1, {100}), row("乙", 1, {100})}));
}

TEST(GtfsImport, RouteNumbersComeFromTheShortNameWhenItIsFree)
{
    MadeFeed f;
    f.stop("A", "甲", "").stop("B", "乙", "");
    f.fare(100, "", "");
    // R1 and R2 want the same number, R3 writes 15 in full-width digits, and R4 to R6 have names
    // that are no number from 1 to 99999.
    const std::vector<std::pair<std::string, std::string>> routes = {
        {"R1", "12"}, {"R2", "12"}, {"R3", "１５"}, {"R4", "7A"}, {"R5", "0"}, {"R6", "100000"}, {"R7", "2"}};
    for (const auto& [id, shortName] : routes)
        f.route(id, shortName, "").trip(id, "T" + id, {"A", "B"});
    const auto feed = gtfs::Feed::fromTables(f.tables());
    std::vector<int> numbers;
    for (const gtfs::RouteInfo& r : feed->routes())
        numbers.push_back(r.number);
    // Usable short names are taken by all routes before the gaps are filled. R2 lost 12 and gets
    // 1; R4 then gets 3, not 2, because R7 further down holds 2.
    EXPECT_EQ(numbers, (std::vector<int>{12, 1, 15, 3, 4, 5, 2}));

    // Numbers asked for come first: R2 takes 12, so R1 gets the lowest free one.
    TempDir dir;
    // R1 still wants 12 by its short name, but a number asked for outranks that, so it falls to 1.
    // With no long name, the name column in routes.csv shows the short name.
    const gtfs::ImportResult r = feed->importInto(dir.path(), {{route("R1"), route("R2", 12), route("R7")}, false});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(fileIn(dir, "routes.csv"),
              "number,route_id,name,first_stop,last_stop,stops\n1,R1,12,甲,乙,2\n2,R7,2,甲,乙,2\n12,R2,12,甲,乙,2\n");
}

TEST(GtfsImport, RoutesTheBoardCannotHoldAreRefusedByName)
{
    MadeFeed f;
    // S1 to S151 lie in 151 different zones and so need 151 tickets, one more than the limit. S152
    // to S302 are the first half of the route with too many stops.
    std::vector<std::string> ownZones, oneZone;
    for (int i = 1; i <= 302; ++i) {
        f.stop("S" + std::to_string(i), "停留所" + std::to_string(i), "Z" + std::to_string(i));
        (i <= 151 ? ownZones : oneZone).push_back("S" + std::to_string(i));
    }
    f.stop("X", "𠮷野", "Z1").stop("Y", "川〜岸", "Z1").stop("K", "北", "K1");
    // Another 151 calls, alternating between S1 and S2, bring the route to 302, one stop over the
    // limit. Repeated stops count each time.
    for (int i = 152; i <= 302; ++i)
        oneZone.push_back("S" + std::to_string(i % 2 == 0 ? 1 : 2));
    f.route("TICKETS", "", "").trip("TICKETS", "T1", ownZones);
    f.route("STOPS", "", "").trip("STOPS", "T2", oneZone);
    f.route("NAME", "", "").trip("NAME", "T3", {"S1", "X"});
    f.route("ONE", "", "").trip("ONE", "T4", {"S1"});
    f.route("EMPTY", "", "");
    f.route("CONTAINS", "", "").trip("CONTAINS", "T5", {"S1", "S2"});
    f.route("OK", "8", "").trip("OK", "T6", {"S1", "Y"});
    f.route("ANYCONTAINS", "", "").trip("ANYCONTAINS", "T7", {"K", "S1"});
    // The line break is inside a quoted field, so the table itself is read without a fault and the
    // route is what gets refused.
    f.stops += "L,\"二行の\r\n名前\",35,139,Z1\n";
    f.route("BREAK", "", "").trip("BREAK", "T8", {"S1", "L"});
    // One name is empty and the other is two spaces; both count as no name.
    f.stops += "N,,35,139,Z1\nB,\"  \",35,139,Z1\n";
    f.route("NONAME", "", "").trip("NONAME", "T9", {"S1", "N"});
    f.route("BLANK", "", "").trip("BLANK", "T10", {"B", "S1"});
    f.fare(100, "", "");
    f.fares += "FC,300,JPY,0,0\n";
    // The first rule names a route. The second names none and matters to a route that calls in K1:
    // ANYCONTAINS is refused, while OK, which does not go there, is imported.
    f.rules += "FC,CONTAINS,Z1,Z2,Z9\nFC,,,,K1\n";
    const std::map<std::string, std::string> want = {
        {"TICKETS", "151 tickets, more than the 150 the board issues"},
        {"STOPS", "302 stops, more than the 301 the board holds"},
        {"NAME", "stop X \"𠮷野\": \"𠮷\" has no Shift-JIS form"},
        {"ONE", "it has only one stop"},
        {"EMPTY", "no trip of the route has stop times"},
        {"CONTAINS", "contains_id"},
        {"ANYCONTAINS", "contains_id"},
        {"BREAK", "the name of stop L holds a line break"},
        {"NONAME", "stop N has no name in stops.txt"},
        {"BLANK", "stop B has no name in stops.txt"},
    };
    const auto feed = gtfs::Feed::fromTables(f.tables());
    for (const gtfs::RouteInfo& r : feed->routes()) {
        const auto it = want.find(r.routeId);
        // A route not in the map has to be free of any refusal, so an unexpected one fails here by
        // its id.
        if (it == want.end()) {
            EXPECT_EQ(r.refusal, "") << r.routeId;
            continue;
        }
        EXPECT_NE(r.refusal.find(it->second), std::string::npos) << r.routeId << ": " << r.refusal;
        // A refused route holds no number, which leaves it free for others.
        EXPECT_EQ(r.number, 0) << r.routeId;
    }

    // With no route given, the rest is written and the refused ones are listed.
    TempDir dir;
    const gtfs::ImportResult all = feed->importInto(dir.path(), {});
    ASSERT_TRUE(all.ok) << all.error;
    EXPECT_EQ(all.refusals.size(), want.size());
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"8.hy3", "8tp.csv", "routes.csv"}));
    EXPECT_NE(about(all.reports, "OK").find("stop name \"川〜岸\" is stored as \"川～岸\""), std::string::npos)
        << about(all.reports, "OK");
    // The fare file holds the replaced character. Both stops are in Z1 and share ticket 1.
    EXPECT_EQ(fileIn(dir, "8.hy3"), fareFileBytes({row("停留所1", 1, {100}), row("川～岸", 1, {100})}));

    // Asked for by name, one refusal means nothing is written.
    TempDir none;
    // OK could be imported, yet its files are missing too: a choice by name is met as a whole or
    // not at all.
    const gtfs::ImportResult some = feed->importInto(none.path(), {{route("OK"), route("NAME")}, false});
    EXPECT_FALSE(some.ok);
    EXPECT_NE(some.error.find("route NAME"), std::string::npos) << some.error;
    EXPECT_TRUE(filesIn(none).empty());
}

TEST(GtfsImport, ReadingsComeFromEitherFormOfTranslations)
{
    MadeFeed f = townFeed();
    TempDir older, newer;
    // The older form is keyed by the name itself. The language tag matches in any case, hiragana
    // is turned into katakana, a reading with a space is turned down, and 車庫 has just an English
    // entry.
    f.translations = "trans_id,lang,translation\n駅前,ja,駅前\n駅前,ja-Hrkt,えきまえ\n本町,JA-HRKT,ホンマチ\n"
                     "車庫,en,Depot\n市役所前,ja-Hrkt,しやくしょ まえ\n";
    gtfs::ImportResult r = importFeed(f, older, {{route("R1")}, false});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(fileIn(older, "yomi.csv"), "駅前,エキマエ\r\n本町,ホンマチ\r\n");
    EXPECT_NE(
        about(r.reports, "R1").find("no reading for \"市役所前\": the reading \"しやくしょ まえ\" is not kana only"),
        std::string::npos)
        << about(r.reports, "R1");
    EXPECT_NE(about(r.reports, "R1").find("the feed gives no reading (ja-Hrkt) for 車庫"), std::string::npos);

    // The newer form, by stop id or by the name; rows for other tables and fields are not readings.
    f.translations = "table_name,field_name,language,translation,record_id,record_sub_id,field_value\n"
                     "stops,stop_name,ja-Hrkt,えきまえ,S1,,\n"
                     "stops,stop_name,ja-Hrkt,ほんちょう,,,本町\n"
                     "stops,stop_name,en,Shako,S4,,\n"
                     "routes,route_long_name,ja-Hrkt,しゃこ,,,車庫\n"
                     "stops,stop_desc,ja-Hrkt,しやくしょまえ,S3,,\n";
    r = importFeed(f, newer, {{route("R1")}, false});
    ASSERT_TRUE(r.ok) << r.error;
    // S1 is found by its id and 本町 by its name. The readings in the routes table and in stop_desc
    // are passed over, so neither 車庫 nor 市役所前 appears.
    EXPECT_EQ(fileIn(newer, "yomi.csv"), "駅前,エキマエ\r\n本町,ホンチョウ\r\n");
}

// A quote within a name is announced as ” (the announcement file knows quotes only around the
// whole text): its reading is kept under the name as announced, where the voice finds it.
TEST(GtfsImport, AReadingIsKeptUnderTheNameAsAnnounced)
{
    TempDir dir;
    MadeFeed f = townFeed();
    f.stops += "S9,\"ゆめ\"\"みらい\"\"前\",35,139,Z2\n";
    // Two trips again, so that the pattern with S9 is the one imported.
    f.trip("R1", "T9", {"S1", "S9", "S4"}).trip("R1", "T8", {"S1", "S9", "S4"});
    f.translations = "trans_id,lang,translation\n\"ゆめ\"\"みらい\"\"前\",ja-Hrkt,ゆめみらいまえ\n";
    const gtfs::ImportResult r = importFeed(f, dir, {{route("R1")}, false});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(fileIn(dir, "yomi.csv"), "ゆめ”みらい”前,ユメミライマエ\r\n");
    // The announcement file is Shift-JIS and is decoded before searching, while yomi.csv, made
    // new, is compared above as UTF-8.
    EXPECT_NE(platform::fromShiftJis(fileIn(dir, "10tp.csv")).find("次は、ゆめ”みらい”前です。"), std::string::npos);
}

TEST(GtfsImport, TheUsersOwnReadingsAreKeptAndWin)
{
    MadeFeed f = townFeed();
    f.translations = "trans_id,lang,translation\n駅前,ja-Hrkt,えきまえ\n本町,ja-Hrkt,ほんまち\n車庫,ja-Hrkt,しゃこ\n";
    for (const bool shiftJis : {false, true}) {
        SCOPED_TRACE(shiftJis ? "a Shift-JIS file" : "a UTF-8 file");
        TempDir dir;
        // The user's file ends without a line break and uses bare line feeds; both matter for how
        // new readings are added.
        const std::string own = "# mine\n本町,モトマチ\n東町,ヒガシマチ";
        dir.write("yomi.csv", shiftJis ? platform::toShiftJis(own) : own);
        const gtfs::ImportResult r = importFeed(f, dir, {{route("R1")}, false});
        ASSERT_TRUE(r.ok) << r.error;
        // The old text stays byte for byte. A line end is put in first so that 駅前 does not run on
        // from ヒガシマチ, and 本町 is not added because the user has a reading for it.
        const std::string want = own + "\r\n駅前,エキマエ\r\n車庫,シャコ\r\n";
        // The additions follow the encoding of the existing file; mixing the two would garble one
        // half of it.
        EXPECT_EQ(fileIn(dir, "yomi.csv"), shiftJis ? platform::toShiftJis(want) : want);
        // The message concerns the shared file, so it is found under no route.
        EXPECT_NE(
            about(r.reports, "").find("yomi.csv already reads \"本町\" as モトマチ; the feed's ホンマチ is not added"),
            std::string::npos)
            << about(r.reports, "");
    }
}

TEST(GtfsImport, ExistingFilesAreKeptUnlessOverwriting)
{
    TempDir dir;
    dir.write("10.hy3", "mine");
    // One row is for a route outside this import, with a comma in its name, and one is an outdated
    // row for R1.
    dir.write("routes.csv",
              "number,route_id,name,first_stop,last_stop,stops\n3,X,\"古い,線\",甲,乙,2\n10,R1,old,a,b,9\n");
    gtfs::ImportResult r = importFeed(townFeed(), dir, {{route("R1"), route("R2")}, false});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("10.hy3 is already in the folder"), std::string::npos) << r.error;
    // 10.hy3 alone is in the way, but R2's files are not written either.
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"10.hy3", "routes.csv"}));
    EXPECT_EQ(fileIn(dir, "10.hy3"), "mine");

    r = importFeed(townFeed(), dir, {{route("R1"), route("R2")}, true});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_NE(fileIn(dir, "10.hy3"), "mine");
    // The row of R1 is replaced, R2 is put in by number, and the row of X is kept with its quotes.
    EXPECT_EQ(fileIn(dir, "routes.csv"), "number,route_id,name,first_stop,last_stop,stops\n"
                                         "1,R2,急行,駅前,車庫,3\n3,X,\"古い,線\",甲,乙,2\n10,R1,駅前線,駅前,車庫,4\n");
    // Listed in the order of the choices, R1 before R2, with routes.csv at the end.
    EXPECT_EQ(r.written, (std::vector<std::string>{dir.file("10.hy3"), dir.file("10tp.csv"), dir.file("1.hy3"),
                                                   dir.file("1tp.csv"), dir.file("routes.csv")}));
}

TEST(GtfsImport, FilesNamedInAnotherCaseAreTheOnesKeptAndReplaced)
{
    // Files made on another system ("10Tp.csv", "YOMI.CSV") are the ones the board reads for
    // "10tp.csv" and "yomi.csv" when no file has the exact name: a file written beside them
    // would take their place unasked, and the user's own readings would no longer be heard.
    MadeFeed f = townFeed();
    f.translations = "trans_id,lang,translation\n駅前,ja-Hrkt,えきまえ\n本町,ja-Hrkt,ほんまち\n";
    TempDir dir;
    dir.write("10Tp.csv", "mine");
    dir.write("YOMI.CSV", "本町,モトマチ\n");
    gtfs::ImportResult r = importFeed(f, dir, {{route("R1")}, false});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("10Tp.csv is already in the folder"), std::string::npos) << r.error;
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"10Tp.csv", "YOMI.CSV"}));

    r = importFeed(f, dir, {{route("R1")}, true});
    ASSERT_TRUE(r.ok) << r.error;
    // The announcements go into the file already there under its own spelling, and no second
    // "10tp.csv" or "yomi.csv" appears. 10.hy3 is new.
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"10.hy3", "10Tp.csv", "YOMI.CSV", "routes.csv"}));
    EXPECT_NE(fileIn(dir, "10Tp.csv"), "mine");
    // The user's モトマチ stays and 駅前 is added after it. The old line keeps its line feed, while the
    // new one ends in CR LF.
    EXPECT_EQ(fileIn(dir, "YOMI.CSV"), "本町,モトマチ\n駅前,エキマエ\r\n");
}

TEST(GtfsImport, ChoicesThatCannotBeMetWriteNothing)
{
    const auto feed = gtfs::Feed::fromTables(townFeed().tables());
    const struct {
        std::vector<gtfs::Choice> choices;
        const char* says;
    } cases[] = {
        {{route("R9")}, "the feed has no route R9"},
        {{{"", "T9", 0}}, "the feed has no trip T9"},
        {{route("R1", 5), route("R2", 5)}, "route number 5 is asked for twice"},
        {{route("R1", 100000)}, "route number 100000 is outside 1 to 99999"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that a file left by one cannot hide in the next.
        TempDir dir;
        const gtfs::ImportResult r = feed->importInto(dir.path(), {c.choices, false});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.says);
        EXPECT_TRUE(filesIn(dir).empty());
    }
    TempDir dir;
    // importInto does not make the folder it is given; that has to exist beforehand.
    const gtfs::ImportResult r = feed->importInto(dir.file("missing"), {});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("does not exist"), std::string::npos);
}

TEST(GtfsImport, FeedsThatCannotBeReadSayWhy)
{
    const MadeFeed f = townFeed();
    // Leaves out one required table at a time, on a new copy of the feed. Translations are not
    // among them: the town feed has none and still imports.
    for (const char* table :
         {"routes.txt", "stops.txt", "trips.txt", "stop_times.txt", "fare_attributes.txt", "fare_rules.txt"}) {
        std::map<std::string, std::string> t = f.tables();
        t.erase(table);
        try {
            gtfs::Feed::fromTables(t);
            // Without this, a feed that is read with no exception would pass the test unnoticed.
            ADD_FAILURE() << "a feed without " << table << " was read";
        } catch (const gtfs::FeedError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("the feed has no ") + table + ", which the board's files are made from");
        }
    }
    const struct {
        std::string table, text, says;
    } cases[] = {
        {"stops.txt", "stop_id,stop_name\nS1,\x89\x77\x91\x4F\n",
         "stops.txt: line 2, column 2: the text is not UTF-8 (a feed's tables are UTF-8)"},
        {"stop_times.txt", "trip_id,stop_id,stop_sequence\nT1,S1,1\nT1,S2,二\n",
         "stop_times.txt: line 3, column 3: stop_sequence \"二\" is not a whole number"},
        {"trips.txt", "route_id,trip_id\nR1,T1\nR1,\"T2\n",
         "trips.txt: line 3, column 2: the quoted field is not closed"},
        {"routes.txt", "route_id\nR1\nR1\n", "routes.txt: line 3, column 1: R1 is there twice"},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> t = f.tables();
        t[c.table] = c.text;
        try {
            gtfs::Feed::fromTables(t);
            ADD_FAILURE() << c.says;
        } catch (const gtfs::FeedError& e) {
            EXPECT_EQ(std::string(e.what()), c.says);
        }
    }
}

TEST(GtfsImport, AZipAndAFolderGiveTheSameFiles)
{
    MadeFeed f = townFeed();
    // Files the board does not need are skipped unread, whatever they hold.
    f.translations = "trans_id,lang,translation\n駅前,ja-Hrkt,えきまえ\n";
    std::map<std::string, std::string> tables = f.tables();
    // The open quote would be a fault if this table were parsed, so a successful import shows that
    // it is passed over.
    tables["agency_jp.txt"] = "\"broken";
    // The length is given because the bytes include a zero, where a plain literal would end.
    tables["shapes.txt"] = std::string("\x89\x77\0\xFF", 4);
    TempDir feeds, fromFolder, fromZip, fromSubfolder;
    std::filesystem::create_directory(feeds.file("feed"));
    std::map<std::string, std::string> nested;
    for (const auto& [name, bytes] : tables) {
        feeds.write("feed/" + name, bytes);
        // The same tables under a folder inside the archive, as when a whole directory has been
        // zipped.
        nested["town/" + name] = bytes;
    }
    testing_support::writeZip(feeds.file("feed.zip"), tables);
    testing_support::writeZip(feeds.file("nested.zip"), nested);
    ASSERT_TRUE(gtfs::Feed::open(feeds.file("feed"))->importInto(fromFolder.path(), {}).ok);
    ASSERT_TRUE(gtfs::Feed::open(feeds.file("feed.zip"))->importInto(fromZip.path(), {}).ok);
    ASSERT_TRUE(gtfs::Feed::open(feeds.file("nested.zip"))->importInto(fromSubfolder.path(), {}).ok);
    const std::vector<std::string> names = filesIn(fromFolder);
    // yomi.csv is there because of the translations set above. This list is checked in full, and
    // the two archives are then compared with it name by name and byte by byte.
    EXPECT_EQ(names, (std::vector<std::string>{"1.hy3", "10.hy3", "10tp.csv", "1tp.csv", "routes.csv", "yomi.csv"}));
    for (const TempDir* other : {&fromZip, &fromSubfolder}) {
        EXPECT_EQ(filesIn(*other), names);
        for (const std::string& n : names)
            EXPECT_EQ(fileIn(*other, n), fileIn(fromFolder, n)) << n;
    }

    // Begins like a zip archive, so the fault shows only when its contents are looked at.
    feeds.write("bad.zip", "PK\x03\x04 not really");
    EXPECT_THROW(gtfs::Feed::open(feeds.file("bad.zip")), gtfs::FeedError);
    EXPECT_THROW(gtfs::Feed::open(feeds.file("none.zip")), gtfs::FeedError);
}

TEST(GtfsImport, ProgressIsReportedAndACancelStopsBeforeAnythingIsWritten)
{
    const std::map<std::string, std::string> tables = townFeed().tables();
    uint64_t last = 0, total = 0;
    gtfs::Progress p;
    // The count of work done may stay the same between two calls but must not go back. The values
    // from the last call are kept and have to show the work complete.
    p.report = [&](uint64_t done, uint64_t all) {
        EXPECT_GE(done, last);
        last = done;
        total = all;
    };
    const auto feed = gtfs::Feed::fromTables(tables, p);
    EXPECT_GT(total, 0u);
    EXPECT_EQ(last, total);

    // Set before the work starts, so both calls below meet it without any timing between threads.
    std::atomic<bool> cancel{true};
    gtfs::Progress cancelled;
    // Progress holds a pointer, so the flag has to outlive each call that is given it.
    cancelled.cancel = &cancel;
    EXPECT_THROW(gtfs::Feed::fromTables(tables, cancelled), gtfs::Cancelled);
    TempDir dir;
    // The feed was read earlier without a cancel, so it is the import itself that stops here, with
    // the folder still empty.
    EXPECT_THROW(feed->importInto(dir.path(), {}, cancelled), gtfs::Cancelled);
    EXPECT_TRUE(filesIn(dir).empty());
}
