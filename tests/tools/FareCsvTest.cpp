/*
 * Checks the CSV form of the fare table in both directions: what fareCsvText writes, what
 * parseFareCsv accepts, and how it refuses or alters the rest. Rows are built by stop() and
 * compared by expectSameRows(). A refusal is a CsvError with line, column and message, and the
 * table of bad cells checks all three. Name lengths are limited in Shift-JIS bytes, and a name
 * stored otherwise than written is reported through a NameChange list.
 */
#include "tools/hy3conv/CsvReader.h"
#include "tools/hy3conv/FareCsv.h"

#include <gtest/gtest.h>

using farecsv::CsvError;
using farecsv::fareCsvText;
using farecsv::parseFareCsv;

namespace {

// Fares are given as pairs of a fare number, counted from 1, and its value; the others keep what a
// new FareRow holds.
FareRow stop(const std::string& name, int16_t ticket, std::initializer_list<std::pair<int, int16_t>> fares = {})
{
    FareRow r;
    r.StopName = name;
    r.TicketNumber = ticket;
    for (auto [k, v] : fares) r.Fares(k) = v;
    return r;
}

// The size check is fatal so that the loop cannot read past the end of b; it leaves this function
// only, and the caller goes on.
void expectSameRows(const std::vector<FareRow>& a, const std::vector<FareRow>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].StopName, b[i].StopName) << "row " << i + 1;
        EXPECT_EQ(a[i].TicketNumber, b[i].TicketNumber) << "row " << i + 1;
        EXPECT_EQ(a[i].FareValues, b[i].FareValues) << "row " << i + 1;
    }
}

// Row i is "si,i" on line i, unless text is put before it.
std::string manyRows(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i) {
        const std::string number = std::to_string(i);
        text.append("s").append(number).append(",").append(number).append("\n");
    }
    return text;
}

} // namespace

TEST(FareCsv, RowsSurviveTheRoundTrip)
{
    // A comma, quotes and a line break need quoting, "#1乗り場" must not come back as a comment, and
    // the numbers reach both ends of 16 bits. Fares 40 and 150 follow gaps that have to keep their
    // places.
    const std::vector<FareRow> rows = {
        stop("駅前", 1, {{1, 150}}),
        stop("本町,一丁目", 2, {{1, 160}, {2, 150}, {40, 3}}),
        stop("\"大\"橋", 3, {{150, 32767}, {2, -1}}),
        stop("#1乗り場", -32768),
        stop("改行\nのある名前", 0, {{149, -32768}}),
        stop("", 0),
        stop("?", 7),
    };
    expectSameRows(parseFareCsv(fareCsvText(rows)), rows);
}

TEST(FareCsv, WritesOneLinePerStopWithTrailingZeroFaresLeftOff)
{
    // Fare 3 alone is written as 0,0,5, since the zeros before it hold its place.
    EXPECT_EQ(fareCsvText({stop("駅前", 1, {{1, 150}}), stop("a,b", 2, {{3, 5}}), stop("", 0)}),
              std::string(farecsv::kCsvHeader) + "\n駅前,1,150\n\"a,b\",2,0,0,5\n,0\n");
}

TEST(FareCsv, ReadsTheFormsSpreadsheetsAndPeopleWrite)
{
    struct Case { const char* what; std::string text; FareRow expected; };
    // In "駅前,1,,20,,,," the empty cell leaves fare 1 at zero, 20 is fare 2 and the cells after it
    // add nothing. In the last case the 150th comma opens the cell of fare 150.
    const Case cases[] = {
        {"byte-order mark, CR LF", "\xEF\xBB\xBF駅前,1,150\r\n", stop("駅前", 1, {{1, 150}})},
        {"comments and empty lines", "# header\n\n駅前,1,150\n# tail\n", stop("駅前", 1, {{1, 150}})},
        {"empty cells and padding", "駅前,1,,20,,,,\n", stop("駅前", 1, {{2, 20}})},
        {"spaces around numbers", "駅前, 1 ,\t-1 ,+5\n", stop("駅前", 1, {{1, -1}, {2, 5}})},
        {"spaces in names kept", " 駅前 ,1\n", stop(" 駅前 ", 1)},
        {"doubled quotes", "\"say \"\"hi\"\"\",1\n", stop("say \"hi\"", 1)},
        {"quoted number", "x,\"12\",\"30\"", stop("x", 12, {{1, 30}})},
        {"quoted field across lines", "\"a\r\nb\",1\n", stop("a\r\nb", 1)},
        {"lone CR ends a line", "a,1\rb,2\r", stop("a", 1)},
        {"150 fares", "x,1" + std::string(150, ',') + "9\n", stop("x", 1, {{150, 9}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FareRow> rows = parseFareCsv(c.text);
        ASSERT_FALSE(rows.empty());
        // Only the first row is compared; the row count of the lone-CR text is checked after the
        // loop.
        expectSameRows({rows.front()}, {c.expected});
    }
    EXPECT_EQ(parseFareCsv("a,1\rb,2\r").size(), 2u);
    EXPECT_TRUE(parseFareCsv("# nothing but a header\n").empty());
    EXPECT_EQ(parseFareCsv(manyRows(301)).size(), 301u);
}

TEST(FareCsv, BadCellsAreNamedByLineAndColumn)
{
    struct Case { std::string text; int line; int column; const char* says; };
    // The literal after \x8C is split because the hex escape would otherwise take in the b.
    const Case cases[] = {
        {"a,70000", 1, 2, "ticket number: 70000 does not fit in 16 bits"},
        {"a,32768", 1, 2, "does not fit in 16 bits"},
        {"a,1,-32769", 1, 3, "fare 1: -32769 does not fit in 16 bits"},
        {"a,1,99999999999999999999999", 1, 3, "does not fit in 16 bits"},
        {"a,1,0,x", 1, 4, "fare 2: \"x\" is not a whole number"},
        {"a,1,1.5", 1, 3, "not a whole number"},
        {"a,1,-", 1, 3, "not a whole number"},
        {"a,1,1e3", 1, 3, "not a whole number"},
        {"a,1,+-5", 1, 3, "not a whole number"},
        {"a,１", 1, 2, "not a whole number"},
        {"a", 1, 2, "ticket number: missing"},
        {"a, ,5", 1, 2, "ticket number: missing"},
        {"a,1" + std::string(151, ',') + "7", 1, 153, "more than 150 fares"},
        {"# header\n" + manyRows(302), 303, 1, "more than 301 rows"},
        {"a\xF0\x9F\x9A\x8C" "b,1", 1, 1, "has no Shift-JIS form"},
        {"a\xC3(,1", 1, 1, "not valid UTF-8"},
        {"\xED\xA0\x80,1", 1, 1, "not valid UTF-8"},
        {std::string(65536, 'a') + ",1", 1, 1, "65536 bytes in Shift-JIS, at most 65535 fit"},
        {"\"abc,1\nd,2", 1, 1, "the quoted field is not closed"},
        {"x,\"1\"2", 1, 2, "text after the closing quote"},
        {"# comment\n\nok,1\nb,1,99999", 4, 3, "fare 1"},
        {"\"two\nlines\",1\nc,x", 3, 2, "not a whole number"},
        {"\"two\nlines\"x,1", 2, 1, "text after the closing quote"},
        {"a,1\r\nb,1\r\nc,1,,q", 3, 4, "fare 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            parseFareCsv(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const CsvError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.column(), c.column);
            EXPECT_NE(e.message().find(c.says), std::string::npos) << e.message();
        }
    }
}

TEST(FareCsv, LongestNameThatFitsIsAccepted)
{
    EXPECT_EQ(parseFareCsv(std::string(65535, 'a') + ",1").front().StopName.size(), 65535u);
    // 32767 double-byte characters are 65534 bytes; one more would not fit.
    std::string kanji;
    for (int i = 0; i < 32768; ++i) kanji += "駅";
    EXPECT_THROW(parseFareCsv(kanji + ",1"), CsvError);
    // 駅 is three bytes in UTF-8 but two in Shift-JIS, so this removes one character and brings
    // 65536 bytes down to 65534.
    kanji.resize(kanji.size() - 3);
    EXPECT_NO_THROW(parseFareCsv(kanji + ",1"));
}

TEST(FareCsv, NamesStoredOtherwiseThanWrittenAreReported)
{
    const std::string text = "# stops\n駅前,1\n本町〜駅−前,2\nNHK前,3\n\"ｶﾞｽ会社\n前\",4\n¥橋〜〜,5\n";
    struct Want {
        size_t row;
        int line;
        std::string stored;
        bool widened;
        std::vector<std::pair<std::string, std::string>> lookAlikes;
    };
    // A look-alike is listed once however often it occurs: "¥橋〜〜" gives two pairs, not three.
    const std::vector<Want> asWritten = {
        {1, 3, "本町～駅－前", false, {{"〜", "～"}, {"−", "－"}}},
        {4, 7, "\\橋～～", false, {{"¥", "\\"}, {"〜", "～"}}},
    };
    // Widening turns ¥ into ￥, so its backslash pair is gone from the last row. Row 1 has nothing
    // to widen, so its flag stays false.
    const std::vector<Want> fullWidth = {
        {1, 3, "本町～駅－前", false, {{"〜", "～"}, {"−", "－"}}},
        {2, 4, "ＮＨＫ前", true, {}},
        {3, 5, "ガス会社\n前", true, {}},
        {4, 7, "￥橋～～", true, {{"〜", "～"}}},
    };
    for (const auto& [form, wants] : {std::pair{farecsv::NameForm::AsWritten, asWritten},
                                      std::pair{farecsv::NameForm::FullWidth, fullWidth}}) {
        std::vector<farecsv::NameChange> changes;
        const std::vector<FareRow> rows = parseFareCsv(text, form, &changes);
        ASSERT_EQ(changes.size(), wants.size());
        for (size_t i = 0; i < wants.size(); ++i) {
            SCOPED_TRACE(wants[i].stored);
            EXPECT_EQ(changes[i].line, wants[i].line);
            EXPECT_EQ(changes[i].column, 1);
            EXPECT_EQ(changes[i].stored, wants[i].stored);
            EXPECT_EQ(changes[i].widened, wants[i].widened);
            EXPECT_EQ(changes[i].lookAlikes, wants[i].lookAlikes);
            EXPECT_EQ(rows[wants[i].row].StopName, wants[i].stored);
        }
    }
    // Widening counts towards the length limit: 40000 letters are 80000 bytes in full width.
    EXPECT_THROW(parseFareCsv(std::string(40000, 'a') + ",1", farecsv::NameForm::FullWidth), CsvError);
}

TEST(FareCsv, TheWarningSaysWhatChanged)
{
    farecsv::NameChange c;
    c.written = "¥橋〜−";
    c.stored = "￥橋～－";
    c.widened = true;
    c.lookAlikes = {{"〜", "～"}, {"−", "－"}};
    EXPECT_EQ(farecsv::nameChangeMessage(c),
              "stop name \"¥橋〜−\" is stored as \"￥橋～－\" "
              "(widened to full width; Shift-JIS stores \"〜\" as \"～\", \"−\" as \"－\")");
    // With the flag off and one pair left, the brackets hold the look-alike part alone; the two
    // names are printed as given.
    c.widened = false;
    c.lookAlikes.resize(1);
    EXPECT_EQ(farecsv::nameChangeMessage(c),
              "stop name \"¥橋〜−\" is stored as \"￥橋～－\" (Shift-JIS stores \"〜\" as \"～\")");
}
