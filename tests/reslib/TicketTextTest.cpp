// What a ticket's items print: dates in either form the host passes, times, digit counts,
// company names, and when barcodes are left out.
#include "reslib/TicketText.h"

#include <gtest/gtest.h>

using reslib::TicketValues;

namespace {

// Builds a small ticket plugin from text, fills a set of ticket values and checks what reslib
// makes of the two: parsed dates and times, printed item text and barcode data. The plugin text is
// a fixed header followed by the items a test asks for, and the shared items sit at indexes 0
// (date), 1 (time) and 2 (barcode). Tests start from the same values and alter fields to reach an
// edge.
reslib::TicketPlugin plugin(const std::string& keys)
{
    // The header ends inside [companies], so keys must begin with a section line of its own.
    // Companies count from 0 in the order named, which makes 南北バス number 1.
    const std::string text = "TVN-TICKET 1\n[ticket]\nwidth = 600\nheight = 40\n[prints]\n"
                             "date = yes\ntime = yes\nroute = no\nstop = no\nbarcodes = yes\n"
                             "[barcodes]\ncount = 1\nroute_scheme = serial\nhighest_route = 500\n"
                             "first_stop = 2\nlast_stop = 40\n[companies]\nname = 東西交通\nname = 南北バス\n" +
                             keys;
    const auto r = reslib::parseTicketPlugin(text);
    // A failed parse is recorded but does not stop the test, which goes on with a default plugin.
    EXPECT_TRUE(r.plugin) << r.line << ": " << r.error;
    return r.plugin.value_or(reslib::TicketPlugin{});
}

// Tests pick these items by position, so their order matters. The time item has no format and
// falls back to hours and minutes.
const std::string kItems = "[item]\nkind = date\nformat = {year:2}.{month}.{day:2}\nx = 0\ny = 0\nwidth = 10\nheight = 10\n"
                           "[item]\nkind = time\nx = 0\ny = 0\nwidth = 10\nheight = 10\n"
                           "[item]\nkind = barcode\nsymbology = code128\n"
                           "data = R{route:3}S{stopno}T{ticket:2}C{companyno}D{year}{month:2}{day:2}H{hour}{minute:2}{second:2}\n"
                           "x = 0\ny = 0\nwidth = 600\nheight = 40\n";

// The date is month first: 03-05-2024 is 5 March, the same day as 2024/03/05.
TicketValues values()
{
    TicketValues v;
    v.stopName = "中央公園前";
    v.date = "03-05-2024";
    v.time = "14:05:09";
    v.route = 120;
    v.ticket = 7;
    v.row = 3;
    v.company = 1;
    return v;
}

TEST(TicketText, ReadsTheDateInEitherFormTheHostPasses)
{
    struct Case {
        const char* text;
        bool valid;
        int year, month, day;
    };
    // The separator decides the order: dashes mean month-day-year, slashes year/month/day. So
    // 15-03-2007 fails as month 15, and 2024-03-05 fails although its numbers are a real day.
    // Leading zeros are optional after slashes, but a sign or a trailing slash is refused.
    const Case cases[] = {
        {"03-15-2007", true, 2007, 3, 15}, {"2024/03/05", true, 2024, 3, 5}, {"2024/3/5", true, 2024, 3, 5},
        {"02-29-2024", true, 2024, 2, 29}, {"02-29-2023", false, 0, 0, 0},   {"2024/13/01", false, 0, 0, 0},
        {"2024/04/31", false, 0, 0, 0},    {"15-03-2007", false, 0, 0, 0},   {"2024/03/05/", false, 0, 0, 0},
        {"2024-03-05", false, 0, 0, 0},    {"", false, 0, 0, 0},             {"2024/+3/05", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto d = reslib::parseTicketDate(c.text);
        ASSERT_EQ(d.has_value(), c.valid) << c.text;
        if (d) {
            EXPECT_EQ((std::tuple{d->year, d->month, d->day}), (std::tuple{c.year, c.month, c.day})) << c.text;
        }
    }
}

TEST(TicketText, ReadsTheTimeOfDay)
{
    EXPECT_EQ(reslib::parseTicketTime("14:05:09")->second, 9);
    EXPECT_EQ(reslib::parseTicketTime("9:5")->minute, 5);
    // Hour 24 and minute 60 are just past the range; seconds may be missing, minutes may not.
    for (const char* bad : {"24:00:00", "12:60", "12", "", "1:2:3:4", "ab:cd"})
        EXPECT_FALSE(reslib::parseTicketTime(bad)) << bad;
}

TEST(TicketText, ItemsPrintTheirFormatWithTheValues)
{
    const auto plg = plugin(kItems);
    ASSERT_EQ(plg.items.size(), 3u);
    TicketValues v = values();
    // {year:2} cuts 2024 to 24, {month} prints 3 without padding and {day:2} fills 5 to 05.
    EXPECT_EQ(reslib::itemText(plg.items[0], v, plg), "24.3.05");
    v.date = "2024/03/05";
    EXPECT_EQ(reslib::itemText(plg.items[0], v, plg), "24.3.05");
    EXPECT_EQ(reslib::itemText(plg.items[1], v, plg), "14:05");
    // What cannot be read prints as it came.
    v.date = "令和6年3月5日";
    v.time = "noon";
    EXPECT_EQ(reslib::itemText(plg.items[0], v, plg), "令和6年3月5日");
    EXPECT_EQ(reslib::itemText(plg.items[1], v, plg), "noon");
}

TEST(TicketText, DigitCountsFillWithZerosOrKeepTheLastDigits)
{
    const auto plg = plugin(kItems);
    TicketValues v = values();
    // {stopno} prints the row, 3, while {companyno} is the company index plus one, so index 1
    // gives C2.
    EXPECT_EQ(reslib::barcodeData(plg.items[2], v, plg), "R120S3T07C2D20240305H140509");
    // Ticket 123 in two digits keeps 23, and company -1, meaning none, becomes C0.
    v.ticket = 123;
    v.company = -1;
    EXPECT_EQ(reslib::barcodeData(plg.items[2], v, plg), "R120S3T23C0D20240305H140509");
}

TEST(TicketText, ACompanyItemPrintsTheChosenNameOrNothing)
{
    const auto plg = plugin(kItems + "[item]\nkind = company\nformat = {company}御中\nx = 0\ny = 0\nwidth = 9\nheight = 9\n");
    const reslib::TicketItem& company = plg.items.back();
    TicketValues v = values();
    EXPECT_EQ(reslib::itemText(company, v, plg), "南北バス御中");
    // With two names, 2 is the first index past the end. The whole item goes blank, 御中 included.
    for (int16_t none : {int16_t{-1}, int16_t{2}}) {
        v.company = none;
        EXPECT_EQ(reslib::itemText(company, v, plg), "") << none;
    }
}

TEST(TicketText, BarcodesAreLeftOutBeyondTheRoutesAndStopsThePluginCodes)
{
    const auto plg = plugin(kItems);
    struct Case {
        int32_t route;
        int16_t row;
        const char* date;
        bool printed;
    };
    // Both ends of routes 1 to 500 and rows 2 to 40 are accepted, and one step outside is refused.
    // An unreadable date also drops the barcode, whereas a date item would print it as it came.
    const Case cases[] = {
        {1, 2, "03-05-2024", true},     {500, 40, "03-05-2024", true}, {0, 3, "03-05-2024", false},
        {501, 3, "03-05-2024", false},  {120, 1, "03-05-2024", false}, {120, 41, "03-05-2024", false},
        {120, 3, "yesterday", false},
    };
    for (const Case& c : cases) {
        TicketValues v = values();
        v.route = c.route;
        v.row = c.row;
        v.date = c.date;
        EXPECT_EQ(reslib::barcodeData(plg.items[2], v, plg).has_value(), c.printed) << c.route << " " << c.row;
    }
}

} // namespace
