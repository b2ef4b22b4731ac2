// The bundled routes load on the board and have the shape the sample tables promise.
#include "platform/files/FileLookup.h"
#include "platform/text/ShiftJis.h"
#include "platform/text/Utf8.h"
#include "route/DataIo.h"
#include "sound/TapeFile.h"

#include <gtest/gtest.h>

namespace {

std::string sample(const char* name)
{
    return std::string(TVN_SAMPLES_DIR) + "/" + name;
}

} // namespace

TEST(Samples, EveryRouteLoadsWithFaresRisingAlongTheRoute)
{
    for (const char* name : {"12.hy3", "120.hy3"}) {
        SCOPED_TRACE(name);
        DataIo d;
        d.StartSection = 1;
        ASSERT_TRUE(d.LoadFareFile(sample(name)).loaded);
        EXPECT_GE(d.RowCount, 20);
        EXPECT_LE(d.RowCount, 40);
        bool scrolls = false;
        for (int r = 1; r <= d.RowCount; ++r) {
            const FareRow& row = d.Row(r);
            // Row r holds ticket r, which lets the checks below treat a column number as the stop
            // where a ticket was issued.
            EXPECT_EQ(row.TicketNumber, r);
            // Nine characters at three UTF-8 bytes each, the size of kana and kanji, make 27
            // bytes.
            scrolls = scrolls || row.StopName.size() >= 9 * 3;
            // Tickets issued further back pay more; tickets not issued yet pay nothing.
            for (int k = 2; k <= r; ++k)
                EXPECT_LE(row.Fares(k), row.Fares(k - 1)) << "row " << r << " ticket " << k;
            // With the loop above, row 3 must have Fares(1) >= Fares(2) >= Fares(3) > 0, so every
            // ticket issued so far pays something. In the last row the loop below has nothing to
            // check.
            EXPECT_GT(row.Fares(r), 0) << "row " << r;
            for (int k = r + 1; k <= d.RowCount; ++k)
                EXPECT_EQ(row.Fares(k), 0) << "row " << r << " ticket " << k;
        }
        EXPECT_TRUE(scrolls) << "no stop name of 9 or more characters";
    }
}

TEST(Samples, Route120CarriesStepSoundCodesInColumn40)
{
    DataIo d;
    d.StartSection = 1;
    ASSERT_TRUE(d.LoadFareFile(sample("120.hy3")).loaded);
    // Column 40 is free for codes only while the route has fewer than 40 stops; with 40 or more it
    // would hold the fare of ticket 40.
    ASSERT_LT(d.RowCount, 40);
    // Indexed by code, so the two range ASSERTs must come before the increment: they leave the
    // test instead of letting it write outside the array.
    int seen[4] = {};
    for (int r = 1; r <= d.RowCount; ++r) {
        const int code = d.Row(r).Fares(40);
        ASSERT_GE(code, 0);
        ASSERT_LE(code, 3);
        ++seen[code];
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_EQ(d.Row(d.RowCount).Fares(40), 3);
}

TEST(Samples, EachRouteHasAnAnnouncementFileThatStepsItToItsLastStop)
{
    for (const char* route : {"12", "120"}) {
        SCOPED_TRACE(route);
        DataIo d;
        d.StartSection = 1;
        ASSERT_TRUE(d.LoadFareFile(sample((std::string(route) + ".hy3").c_str())).loaded);
        const std::optional<std::string> bytes =
            platform::readOrdinaryFile(sample((std::string(route) + "tp.csv").c_str()), kMaxTapeFileBytes);
        ASSERT_TRUE(bytes);
        // Checked on the raw bytes, before textOfUserFile turns them into the text that
        // loadTapeText parses.
        ASSERT_FALSE(platform::isUtf8(*bytes)) << "the file is in code page 932, as the format has it";
        ASSERT_NE(bytes->find("\r\n"), std::string::npos);
        Tape tape;
        ASSERT_EQ(loadTapeText(platform::textOfUserFile(*bytes), tape), 0);
        int linked = 0;
        bool quoted = false;
        for (const TapeEntry& e : tape.entries) {
            EXPECT_FALSE(e.Text.empty());
            EXPECT_GE(e.SoundFlag, 0);
            EXPECT_LE(e.SoundFlag, 3);
            quoted = quoted || e.Text.find(',') != std::string::npos;
            if (e.LinkFlag == 1) {
                ++linked;
                // rfind with position 0 tests only the start of the text.
                EXPECT_EQ(e.Text.rfind("次は", 0), 0u) << e.Text;
                EXPECT_NE(e.SoundFlag, 0) << e.Text;
            }
        }
        // One linked entry per step, from the first stop to the last.
        EXPECT_EQ(linked, d.RowCount - 1);
        // A route of 30 stops has 29 linked entries, and the entry that closes the file is not one
        // of them.
        EXPECT_EQ(tape.entries.back().LinkFlag, 0);
        if (std::string(route) == "12") {
            EXPECT_TRUE(quoted) << "no entry shows a text with commas";
        }
    }
}
