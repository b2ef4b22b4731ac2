// The route table's rows from a feed's list, the route numbers as typed, and what the ticks ask
// the import for.
#include "tools/routeimport/RouteRows.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using routeimport::RouteRow;
using testing_support::TempDir;

namespace {

// These tests cover the steps between a feed's route list and the import: routes become table
// rows, typed text becomes a number or a problem, ticked rows become choices or one problem, and
// choices are matched against files in a folder. No window or feed is needed, as info() makes a
// listed route and ticked() a row the user has ticked. A refusal passed to info() also sets the
// stops to 0.
gtfs::RouteInfo info(const std::string& id, int number, bool complete, const std::string& refusal = "")
{
    gtfs::RouteInfo r;
    r.routeId = id;
    r.number = number;
    r.name = "駅前線";
    r.firstStop = "駅前";
    r.lastStop = "車庫";
    r.stops = refusal.empty() ? 4 : 0;
    r.trips = 3;
    r.faresComplete = complete;
    r.refusal = refusal;
    return r;
}

RouteRow ticked(const std::string& id, const std::string& number, bool importable = true)
{
    RouteRow r;
    r.routeId = id;
    r.number = number;
    r.importable = importable;
    r.checked = true;
    return r;
}

} // namespace

TEST(RouteRows, ShowTheListsColumns)
{
    const auto rows = routeimport::rowsOf(
        {info("100101", 10, true), info("R2", 1, false), info("R3", 0, false, "fare rules with contains_id")});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].routeId, "100101");
    EXPECT_EQ(rows[0].number, "10");
    EXPECT_EQ(rows[0].name, "駅前線");
    EXPECT_EQ(rows[0].stretch, "駅前 → 車庫");
    EXPECT_EQ(rows[0].stops, 4);
    EXPECT_EQ(rows[0].trips, 3);
    EXPECT_EQ(rows[0].fares, "そろっている");
    EXPECT_TRUE(rows[0].importable);
    EXPECT_FALSE(rows[0].checked); // nothing is imported until the user ticks it
    EXPECT_EQ(rows[1].fares, "欠けている");
    // A refused route: no number to edit, the reason where the fares would be, no stops.
    EXPECT_FALSE(rows[2].importable);
    // The route's number 0 becomes an empty text, not "0".
    EXPECT_EQ(rows[2].number, "");
    EXPECT_EQ(rows[2].stretch, "");
    EXPECT_EQ(rows[2].fares, "取り込めません：fare rules with contains_id");
}

TEST(RouteRows, NumbersAreWholeNumbersFromOneTo99999)
{
    struct Case {
        const char* text;
        int number;
        const char* problem;
    };
    // Characters are judged before the range: "-5" fails for its sign, while twenty nines are all
    // digits and so count as too large instead of overflowing. Any problem leaves the number at 0,
    // which is never a valid one.
    const Case cases[] = {
        {"12", 12, ""},
        {" 120 ", 120, ""},
        {"\xEF\xBC\x91\xEF\xBC\x92", 12, ""}, // full-width, as an input method types
        {"\xE3\x80\x80"
         "7\xE3\x80\x80",
         7, ""}, // ideographic spaces around it
        {"007", 7, ""},
        {"99999", 99999, ""},
        {"", 0, "系統番号を入れてください"},
        {"   ", 0, "系統番号を入れてください"},
        {"0", 0, "系統番号は 1 から 99999 までです"},
        {"100000", 0, "系統番号は 1 から 99999 までです"},
        {"99999999999999999999", 0, "系統番号は 1 から 99999 までです"},
        {"-5", 0, "系統番号は数字で入れてください"},
        {"12a", 0, "系統番号は数字で入れてください"},
        {"1 2", 0, "系統番号は数字で入れてください"},
        {"\xEF\xBC", 0, "系統番号は数字で入れてください"}, // a cut-off full-width character
        {"１２３４５６", 0, "系統番号は 1 から 99999 までです"},
    };
    for (const Case& c : cases) {
        const routeimport::NumberCheck n = routeimport::checkNumber(c.text);
        EXPECT_EQ(n.number, c.number) << c.text;
        EXPECT_EQ(n.problem, c.problem) << c.text;
    }
}

TEST(RouteRows, TheTickedRowsAskForTheirRoutesWithTheirNumbers)
{
    RouteRow unticked = ticked("R3", "3");
    unticked.checked = false;
    // R9 is ticked but not importable, so it is passed over; its empty number would otherwise be
    // reported as a problem. The choices keep the order of the rows.
    const routeimport::Selection s =
        routeimport::selectionOf({ticked("R1", "１２"), unticked, ticked("R9", "", false), ticked("R2", "7")});
    EXPECT_EQ(s.problem, "");
    ASSERT_EQ(s.choices.size(), 2u);
    EXPECT_EQ(s.choices[0].routeId, "R1");
    EXPECT_EQ(s.choices[0].number, 12);
    EXPECT_EQ(s.choices[0].tripId, "");
    EXPECT_EQ(s.choices[1].routeId, "R2");
    EXPECT_EQ(s.choices[1].number, 7);
}

TEST(RouteRows, ASelectionThatCannotBeImportedSaysWhy)
{
    RouteRow unticked = ticked("R1", "1");
    unticked.checked = false;
    struct Case {
        std::vector<RouteRow> rows;
        const char* problem;
    };
    // Numbers are compared by value, so "12" and full-width "０１２" clash even with another row
    // between them. A refused route doesn't count as ticked, which leaves the second case with
    // nothing to import.
    const Case cases[] = {
        {{}, "取り込む路線にチェックを付けてください。"},
        {{unticked, ticked("R9", "", false)}, "取り込む路線にチェックを付けてください。"},
        {{ticked("R1", "1"), ticked("R2", "x")}, "路線 R2：系統番号は数字で入れてください。"},
        {{ticked("R1", "")}, "路線 R1：系統番号を入れてください。"},
        {{ticked("R1", "12"), ticked("R2", "5"), ticked("R3", "０１２")},
         "系統番号 12 が路線 R1 と路線 R3 に付いています。別の番号にしてください。"},
    };
    for (const Case& c : cases) {
        const routeimport::Selection s = routeimport::selectionOf(c.rows);
        EXPECT_EQ(s.problem, c.problem);
        // One bad row empties the whole selection: R1 with its good number 1 isn't passed on when
        // R2 has "x".
        EXPECT_TRUE(s.choices.empty()) << c.problem;
    }
}

TEST(RouteRows, FilesInTheWayAreTheChosenRoutesFilesAlreadyThere)
{
    TempDir dir;
    dir.write("12.hy3", "x");
    dir.write("7tp.csv", "x");
    dir.write("yomi.csv", "x"); // merged, never in the way
    // Begins with 12 but belongs to route number 120, so it must not be reported for 12.
    dir.write("120.hy3", "x");
    dir.write("3Tp.csv", "x"); // as written on another system: the board reads it for 3tp.csv
    const std::vector<gtfs::Choice> choices = {{"R1", "", 12}, {"R2", "", 7}, {"R3", "", 1}, {"R4", "", 3}};
    // The names follow the order of the choices, and number 1 adds none because it has no file
    // here. The last is given as it is spelled on disk.
    EXPECT_EQ(routeimport::filesInTheWay(dir.path(), choices),
              (std::vector<std::string>{"12.hy3", "7tp.csv", "3Tp.csv"}));
}
