// The import's messages as the window says them: the ones users meet most in Japanese, with the
// names and figures of the original; anything else as the import wrote it.
#include "tools/routeimport/ImportMessages.h"
#include "tests/support/TempDir.h"
#include "tests/tools/MadeFeed.h"
#include "tools/hy3conv/GtfsImport.h"

#include <gtest/gtest.h>

using routeimport::inJapanese;
using testing_support::MadeFeed;

TEST(ImportMessages, KnownTextsAreSaidInJapaneseWithTheirParts)
{
    struct Case {
        const char* english;
        const char* japanese;
    };
    const Case cases[] = {
        {"152 tickets, more than the 150 the board issues",
         "整理券が 152 番まであり、運賃表示器が出せる 150 を超えます"},
        {"302 stops, more than the 301 the board holds", "停留所が 302 あり、運賃表示器に収まる 301 を超えます"},
        {"12.hy3 is already in the folder and is kept", "12.hy3 がもう書き込み先にあるので、そのままにしました"},
        {"no fare rule for 2 zone pairs, whose fares are left blank: Z1 → Z1, Z2 → Z2",
         "ゾーンの組 2 つに運賃の決まりがないので、その運賃は空けました：Z1 → Z1, Z2 → Z2"},
        {"the feed has no stops.txt, which the board's files are made from",
         "路線データに stops.txt がありません。運賃表示器のデータはこれから作ります"},
        {"stops.txt: line 4, column 2: a quote inside an unquoted field",
         "stops.txt の 4 行目、2 列目：a quote inside an unquoted field"},
        // The import's own "nothing was written" is the window's heading: the reason only.
        {"nothing was written: route 100101: 302 stops, more than the 301 the board holds",
         "路線 100101：停留所が 302 あり、運賃表示器に収まる 301 を超えます"},
        {"nothing was written: cannot open yomi.csv", "cannot open yomi.csv"},
        {"something new the window does not know", "something new the window does not know"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inJapanese(c.english), c.japanese);
}

TEST(ImportMessages, TheImportsRefusalsOfMadeFeedsAreKnown)
{
    // Should the import change its words, this names the text the window no longer knows.
    MadeFeed f;
    f.route("R1", "1", "一本").route("R2", "2", "環状").route("R3", "3", "空").route("R4", "4", "無名");
    f.stop("S1", "駅前", "Z1").stop("S2", "本町", "Z2").stop("S3", "", "Z2");
    f.trip("R1", "T1", {"S1"}).trip("R2", "T2", {"S1", "S2"}).trip("R4", "T4", {"S1", "S3"});
    f.fare(150, "Z1", "Z1");
    f.rules += "F9,R2,Z1,Z2,Z1\n";
    f.fares += "F9,200,JPY,0,0\n";
    const auto feed = gtfs::Feed::fromTables(f.tables());
    const testing_support::TempDir dir;
    std::vector<std::string> texts;
    for (const gtfs::RouteInfo& r : feed->routes())
        texts.push_back(r.refusal);
    const gtfs::ImportResult all = feed->importInto(dir.path(), {});
    ASSERT_FALSE(all.ok);
    texts.push_back(all.error);
    const gtfs::ImportResult one = feed->importInto(dir.path(), {{{"R1", "", 0}}, false});
    texts.push_back(one.error);
    auto noStops = f.tables();
    noStops.erase("stops.txt");
    try {
        gtfs::Feed::fromTables(noStops);
        ADD_FAILURE() << "a feed without stops.txt was read";
    } catch (const gtfs::FeedError& e) {
        texts.push_back(e.what());
    }
    for (const std::string& text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_NE(inJapanese(text), text);
    }
}
