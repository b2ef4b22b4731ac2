/*
 * Checks the fare file format and the table it is loaded into, from the byte layout to the error
 * numbers. Small builders make rows and raw numbers, and fareFileBytes turns rows into bytes that
 * the tests write whole, cut short or patch. A load that fails leaves the table and current row as
 * they were, and tells why in one of two ways: a refusal text in the returned FareLoad, or an
 * AppError with a number. SetFareCell writes single cells of the same table.
 */
#include "platform/runtime/AppError.h"
#include "route/DataIo.h"
#include "route/FareFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::AppError;
using testing_support::TempDir;
namespace err = platform::err;

namespace {

// The fares listed fill slots from 1 upwards; the rest keep what a new FareRow holds, which is
// zero.
FareRow stop(const std::string& name, int16_t ticket, std::initializer_list<int16_t> fares = {})
{
    FareRow r;
    r.StopName = name;
    r.TicketNumber = ticket;
    int k = 1;
    for (int16_t f : fares) r.Fares(k++) = f;
    return r;
}

// The first fare is 100 plus the row number, 105 in row 5, so a row loaded into the wrong place is
// noticed.
std::vector<FareRow> route(int n)
{
    std::vector<FareRow> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(stop("停留所" + std::to_string(i), static_cast<int16_t>(i), {static_cast<int16_t>(100 + i)}));
    return rows;
}

// Low byte first. Negative counts work too: -5 gives FB FF. The braces build the string from two
// characters, so a zero byte is kept.
std::string le16(int v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// Returns 0 when nothing is thrown, which includes a load that was merely refused.
int errorOf(DataIo& d, const std::string& path)
{
    try {
        d.LoadFareFile(path);
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(FareFile, WorkedExampleByteForByte)
{
    const std::string bytes = fareFileBytes({stop("駅前", 1, {150}), stop("駅前", 1, {150})});
    // Name length 4, four name bytes, ticket 1, first fare 150 (hex 96), then 149 zero fares: 2 +
    // 4 + 2 + 2 + 298 = 308 bytes. The explicit length 10 is needed because the literal contains
    // zero bytes.
    std::string record = std::string("\x04\x00\x89\x77\x91\x4F\x01\x00\x96\x00", 10) + std::string(149 * 2, '\0');
    ASSERT_EQ(record.size(), 308u);
    EXPECT_EQ(bytes, std::string("\x02\x00", 2) + record + record);
}

TEST(DataIo, LoadFillsTableAndRouteState)
{
    TempDir dir;
    std::vector<FareRow> rows = route(5);
    rows[2].Fares(30) = -1;
    rows[3].StopName = "";
    writeFareFile(dir.file("7.hy3"), rows);
    DataIo d;
    // Has to be set before the load, which checks it against the row count and makes it the
    // current row.
    d.StartSection = 2;
    const FareLoad r = d.LoadFareFile(dir.file("7.hy3"));
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(d.RowCount, 5);
    EXPECT_EQ(d.CurrentRow, 2);
    EXPECT_EQ(d.Row(1).StopName, "停留所1");
    EXPECT_EQ(d.Row(5).TicketNumber, 5);
    EXPECT_EQ(d.Row(5).Fares(1), 105);
    EXPECT_EQ(d.Row(3).Fares(30), -1); // stored as FF FF
    EXPECT_EQ(d.Row(4).StopName, "");
    EXPECT_EQ(d.Row(6).StopName, "");
}

TEST(DataIo, CountAndSectionChecks)
{
    struct Case { int n; int section; bool loads; const char* refusal; int error; };
    // The start section must be below the row count: 5 rows accept section 4 and refuse 5. The
    // table ends at row 301, so 302 rows raise an error instead of a refusal.
    const Case cases[] = {
        {0, 1, false, kMsgNoRows, 0},
        {1, 1, false, kMsgSectionTooLarge, 0},   // the last row can never be the start section
        {2, 1, true, nullptr, 0},
        {5, 5, false, kMsgSectionTooLarge, 0},
        {5, 4, true, nullptr, 0},
        {301, 300, true, nullptr, 0},
        {302, 1, false, nullptr, err::SubscriptOutOfRange},
        {-5, 1, false, kMsgSectionTooLarge, 0},
        {-32768, 1, false, nullptr, err::Overflow},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Counts from 1 to 302 get a file that really holds that many rows. For zero and negative
        // counts, the first two bytes of a three-row file are replaced.
        const std::string path = c.n > 0 && c.n <= 302 ? (writeFareFile(dir.file("1.hy3"), route(c.n)), dir.file("1.hy3"))
                                                      : dir.write("1.hy3", le16(c.n) + fareFileBytes(route(3)).substr(2));
        DataIo d;
        d.StartSection = static_cast<int16_t>(c.section);
        if (c.error) {
            EXPECT_EQ(errorOf(d, path), c.error) << "N=" << c.n;
            continue;
        }
        const FareLoad r = d.LoadFareFile(path);
        EXPECT_EQ(r.loaded, c.loads) << "N=" << c.n;
        EXPECT_EQ(r.refusal, c.refusal ? c.refusal : "") << "N=" << c.n;
        EXPECT_EQ(d.RowCount, c.loads ? c.n : 0) << "N=" << c.n;
        if (c.loads) {
            EXPECT_EQ(d.CurrentRow, c.section);
        }
    }
}

TEST(DataIo, AnEmptyFileHoldsNoRows)
{
    TempDir dir;
    writeFareFile(dir.file("1.hy3"), route(4));
    DataIo d;
    ASSERT_TRUE(d.LoadFareFile(dir.file("1.hy3")).loaded);
    // A file of no bytes is refused like one with a count of zero, whereas a single byte counts as
    // a broken file and throws.
    const FareLoad r = d.LoadFareFile(dir.write("2.hy3", ""));
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(r.refusal, kMsgNoRows);
    EXPECT_EQ(d.RowCount, 4); // the previous route stays
}

TEST(DataIo, OpenAndReadErrors)
{
    TempDir dir;
    std::filesystem::create_directory(dir.file("9.hy3"));
    // Opening a pipe for reading normally waits for a writer, so a load that did not check the
    // file type first would hang here.
    ASSERT_EQ(::mkfifo(dir.file("8.hy3").c_str(), 0600), 0);
    const std::string full = fareFileBytes(route(3));
    struct Case { std::string path; int error; };
    const Case cases[] = {
        {dir.file("missing.hy3"), err::FileNotFound},
        {dir.file("no-such-folder/1.hy3"), err::PathNotFound},
        {dir.file("9.hy3"), err::PathFileAccess},                        // a folder in its place
        {dir.file("8.hy3"), err::PathFileAccess},                        // a pipe, never waited on
        {"/dev/zero", err::PathFileAccess},                              // a device, which never ends
        {dir.write("a.hy3", "\x02"), err::InputPastEnd},                 // ends inside its count
        {dir.write("b.hy3", full.substr(0, full.size() - 1)), err::InputPastEnd}, // last record short
        {dir.write("c.hy3", le16(3) + le16(5000) + "abc"), err::InputPastEnd},    // name runs past the end
    };
    for (const Case& c : cases) {
        DataIo d;
        EXPECT_EQ(errorOf(d, c.path), c.error) << c.path;
    }
}

TEST(DataIo, FailedLoadKeepsThePreviousRoute)
{
    TempDir dir;
    writeFareFile(dir.file("1.hy3"), route(4));
    const std::string full = fareFileBytes(route(10));
    // The cut falls inside the tenth record, so nine good rows can be read before the failure, and
    // none of them may reach the table.
    dir.write("2.hy3", full.substr(0, full.size() - 100));
    writeFareFile(dir.file("3.hy3"), route(302));
    DataIo d;
    ASSERT_TRUE(d.LoadFareFile(dir.file("1.hy3")).loaded);
    d.CurrentRow = 3;
    EXPECT_EQ(errorOf(d, dir.file("2.hy3")), err::InputPastEnd);
    EXPECT_EQ(errorOf(d, dir.file("3.hy3")), err::SubscriptOutOfRange);
    // Section 9 is too large for 5 rows, so this load is refused without an exception and must
    // preserve the old route just the same.
    d.StartSection = 9;
    writeFareFile(dir.file("4.hy3"), route(5));
    EXPECT_FALSE(d.LoadFareFile(dir.file("4.hy3")).loaded);
    EXPECT_EQ(d.RowCount, 4);
    EXPECT_EQ(d.CurrentRow, 3);
    EXPECT_EQ(d.Row(4).StopName, "停留所4");
    EXPECT_EQ(d.Row(5).StopName, "");
}

TEST(DataIo, NamesAndTrailingBytes)
{
    TempDir dir;
    std::string bytes = fareFileBytes(route(2));
    // A name of 10 double-byte characters has L = 20; bad bytes become U+FFFD.
    bytes += "garbage after the last record";
    const std::string tenChars = fareFileBytes({stop("一二三四五六七八九十", 1), stop("x", 2)});
    // Byte 2 is the low byte of the first name's length, right after the two-byte row count.
    EXPECT_EQ(static_cast<unsigned char>(tenChars[2]), 20);
    // Two rows by hand: a two-byte name, then 302 zero bytes for the ticket and 150 fares, then a
    // row with an empty name.
    std::string bad = le16(2) + le16(2) + std::string("\xFF\x41", 2) + std::string(302, '\0') + le16(0) + std::string(302, '\0');
    DataIo d;
    ASSERT_TRUE(d.LoadFareFile(dir.write("1.hy3", bytes)).loaded);
    EXPECT_EQ(d.RowCount, 2);
    ASSERT_TRUE(d.LoadFareFile(dir.write("2.hy3", bad)).loaded);
    // The literal is split because an A straight after \xBD would be read as another hex digit.
    EXPECT_EQ(d.Row(1).StopName, "\xEF\xBF\xBD" "A");
    ASSERT_TRUE(d.LoadFareFile(dir.write("3.hy3", tenChars)).loaded);
    EXPECT_EQ(d.Row(1).StopName, "一二三四五六七八九十");
}

TEST(DataIo, SetFareCellChecksRangeAndWidth)
{
    // Column 1 is the name, column 2 the ticket and fare k sits in column k + 2, so 152 is fare
    // 150. Text that reads as a number is converted.
    DataIo d;
    d.SetFareCell(301, 1, std::string("終点"));
    d.SetFareCell(301, 2, 12.0);
    d.SetFareCell(301, 152, -1.0);
    d.SetFareCell(1, 3, std::string("210"));
    EXPECT_EQ(d.Row(301).StopName, "終点");
    EXPECT_EQ(d.Row(301).TicketNumber, 12);
    EXPECT_EQ(d.Row(301).Fares(150), -1);
    EXPECT_EQ(d.Row(1).Fares(1), 210);
    struct Case { int row, column; FareCellValue v; int error; };
    const Case cases[] = {{0, 1, std::string("x"), err::SubscriptOutOfRange},
                          {302, 1, std::string("x"), err::SubscriptOutOfRange},
                          {1, 0, 1.0, err::SubscriptOutOfRange},
                          {1, 153, 1.0, err::SubscriptOutOfRange},
                          {1, 3, 32768.0, err::Overflow},
                          {1, 2, -32769.0, err::Overflow},
                          {1, 3, std::string("abc"), err::TypeMismatch}};
    for (const Case& c : cases) {
        try {
            d.SetFareCell(c.row, c.column, c.v);
            ADD_FAILURE() << c.row << "," << c.column;
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), c.error) << c.row << "," << c.column;
        }
    }
    // Two of the refused writes aimed at this very cell, so it also shows that a failed write
    // changes nothing.
    EXPECT_EQ(d.Row(1).Fares(1), 210);
    d.ClearFareTable();
    EXPECT_EQ(d.Row(301).StopName, "");
    EXPECT_EQ(d.Row(1).Fares(1), 0);
}
