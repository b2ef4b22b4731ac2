// A feed's table is read the same however its bytes are split into pieces, and a fault names
// the file, line and column.
#include "tools/hy3conv/GtfsCsv.h"
#include "tools/hy3conv/GtfsImport.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    std::string id, name, zone;
    int line;
    bool operator==(const Row&) const = default;
};

std::vector<Row> readInPieces(std::string_view text, size_t piece)
{
    std::vector<Row> rows;
    gtfs::CsvTable t("stops.txt", {"stop_id", "stop_name", "zone_id"}, 1, [&](const gtfs::CsvRow& r) {
        rows.push_back({std::string(r[0]), std::string(r[1]), std::string(r[2]), r.line()});
    });
    for (size_t i = 0; i < text.size(); i += piece)
        t.feed(text.substr(i, piece));
    t.finish();
    return rows;
}

std::string faultOf(std::string_view text)
{
    try {
        readInPieces(text, 7);
    } catch (const gtfs::FeedError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(GtfsCsv, ReadsTheSameRecordsHoweverTheBytesArrive)
{
    // A byte-order mark, columns in another order with one not asked for, CR LF, quotes with a
    // comma, a doubled quote and a line break inside, an empty line, a record cut short, and a
    // last line without its end.
    const std::string text = "\xEF\xBB\xBFzone_id,stop_name,stop_lat,stop_id\r\n"
                             "Z1,駅前,35.1,S1\r\n"
                             "Z2,\"本町,北口\",35.2,S2\r\n"
                             "\r\n"
                             "Z2,\"\"\"新\"\"町\",,S3\n"
                             ",\"二行\r\nの名前\",1,S4\r"
                             "Z9,短い\r\n"
                             "Z3,終点,,S6";
    const std::vector<Row> want = {
        {"S1", "駅前", "Z1", 2},         {"S2", "本町,北口", "Z2", 3}, {"S3", "\"新\"町", "Z2", 5},
        {"S4", "二行\r\nの名前", "", 6}, {"", "短い", "Z9", 8},        {"S6", "終点", "Z3", 9},
    };
    // The record with no stop_id is a fault only because stop_id is required; read it without.
    for (size_t piece = 1; piece <= text.size(); ++piece) {
        std::vector<Row> rows;
        gtfs::CsvTable t("stops.txt", {"stop_id", "stop_name", "zone_id"}, 0, [&](const gtfs::CsvRow& r) {
            rows.push_back({std::string(r[0]), std::string(r[1]), std::string(r[2]), r.line()});
        });
        for (size_t i = 0; i < text.size(); i += piece)
            t.feed(std::string_view(text).substr(i, piece));
        t.finish();
        ASSERT_EQ(rows, want) << "in pieces of " << piece;
    }
}

TEST(GtfsCsv, ColumnsAfterTheLastOneAskedForMayHoldQuotesAndLineBreaks)
{
    const std::string text = "stop_id,stop_name,stop_desc,zone_id_x\n"
                             "S1,駅前,\"北口,\n\"\"新\"\"\",x\n"
                             "S2,本町,plain,y\r\n"
                             "S3,終点,\"\"";
    const std::vector<Row> want = {{"S1", "駅前", "", 2}, {"S2", "本町", "", 4}, {"S3", "終点", "", 5}};
    for (size_t piece = 1; piece <= text.size(); ++piece)
        ASSERT_EQ(readInPieces(text, piece), want) << piece;
}

TEST(GtfsCsv, FaultsNameTheFileLineAndColumn)
{
    const struct {
        std::string text, says;
    } cases[] = {
        {"stop_id,stop_name\nS1,\"駅前\nS2,x\n", "stops.txt: line 2, column 2: the quoted field is not closed"},
        {"stop_id,stop_name\nS1,\"駅前\"北口\n", "stops.txt: line 2, column 2: text after the closing quote"},
        {"stop_id,stop_name\nS1,\x89\x77\x91\x4F\n", "stops.txt: line 2, column 2: the text is not UTF-8"},
        {"stop_name,stop_id\n駅前,\n", "stops.txt: line 2, column 2: stop_id is empty"},
        {"stop_name,zone_id\n駅前,Z1\n", "stops.txt: the header has no column stop_id"},
        {"", "stops.txt: the table is empty"},
        {"\xEF\xBB\xBF", "stops.txt: the table is empty"},
    };
    for (const auto& c : cases) {
        const std::string got = faultOf(c.text);
        EXPECT_EQ(got.substr(0, c.says.size()), c.says) << got;
    }
}

TEST(GtfsCsv, ColumnsNotAskedForAreNeitherCheckedNorKept)
{
    // Shift-JIS bytes in a column the board does not need are no fault.
    const std::vector<Row> rows = readInPieces("stop_id,stop_desc,stop_name\nS1,\x89\x77\x91\x4F,駅前\n", 5);
    EXPECT_EQ(rows, (std::vector<Row>{{"S1", "駅前", "", 2}}));
}
