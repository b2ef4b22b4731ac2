/*
 * Pins the functions that turn a fare row into what the board displays: the doubled night fare,
 * the information digits, the ticket date and the mode for a row. They take their inputs as
 * arguments and return values, so no window or fake service is set up.
 */
#include "platform/runtime/AppError.h"
#include "route/Presentation.h"

#include <gtest/gtest.h>

TEST(Presentation, LateNightDoublesInSixteenBits)
{
    struct Case { int16_t fare; bool late; int expected; };
    // With late set, 16383 gives 32766 and -16384 gives -32768, the outermost doublings an int16_t
    // can hold, while -1 comes back undoubled.
    const Case cases[] = {{210, true, 420}, {210, false, 210}, {-1, true, -1}, {0, true, 0},
                          {16383, true, 32766}, {-16384, true, -32768}, {20000, false, 20000}};
    for (const Case& c : cases)
        EXPECT_EQ(presentedFare(c.fare, c.late), c.expected) << c.fare;
    // One step past either limit: 16384 would double to 32768 and -16385 to -32770. ADD_FAILURE
    // reports a call that returns instead of throwing.
    for (int16_t f : {int16_t{16384}, int16_t{-16385}, int16_t{32767}}) {
        try {
            presentedFare(f, true);
            ADD_FAILURE() << f;
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.number(), platform::err::Overflow);
        }
    }
}

TEST(Presentation, InformationDigitsInTheirOrder)
{
    FareRow r;
    r.TicketNumber = 7;
    r.Fares(40) = 2;
    InfoDigits all;
    all.showSequence = true;
    all.sequenceSlot = 1;
    // Presentation 1 is therefore written as 0.
    all.countFromZero = true;
    all.showTicket = true;
    all.ticketSlot = 1; // the same slot: the later write wins when applied in order
    all.showRoute = true;
    all.routeSlot = 30;
    all.showColumn = true;
    all.columnSlot = 0; // no selection: the hidden template digit
    all.column = 40;
    const std::vector<DigitWrite> expected = {
        {1, DegitValue(0)}, {1, DegitValue(7)}, {30, DegitValue("00120")}, {0, DegitValue(2)}};
    EXPECT_EQ(infoDigitWrites(all, 1, r, "00120"), expected);

    InfoDigits seq;
    seq.showSequence = true;
    seq.sequenceSlot = 5;
    EXPECT_EQ(infoDigitWrites(seq, 9, r, ""), (std::vector<DigitWrite>{{5, DegitValue(9)}}));
    EXPECT_TRUE(infoDigitWrites(InfoDigits{}, 9, r, "").empty());

    InfoDigits badColumn;
    // column keeps its default here, which must be refused rather than read from the row.
    badColumn.showColumn = true;
    EXPECT_THROW(infoDigitWrites(badColumn, 1, r, ""), platform::AppError);
}

TEST(Presentation, TicketDateAndPrefixRules)
{
    EXPECT_EQ(ticketDate(DatePolicy::SystemDateNow, "03-15-2007", "01-01-2000", "2024/03/05"), "03-15-2007");
    EXPECT_EQ(ticketDate(DatePolicy::RouteSetDate, "03-15-2007", "01-01-2000", "2024/03/05"), "01-01-2000");
    EXPECT_EQ(ticketDate(DatePolicy::Fixed, "03-15-2007", "01-01-2000", "2024/03/05"), "2024/03/05");
    EXPECT_EQ(routeNumberValue("00120"), 120);
    EXPECT_EQ(routeNumberValue(""), 0);
    // Row 1 gets mode 0 although 2 is set; rows 2 and 5 get the set mode, -1 included.
    EXPECT_EQ(tsugiwaModeForRow(1, 2), 0);
    EXPECT_EQ(tsugiwaModeForRow(2, 2), 2);
    EXPECT_EQ(tsugiwaModeForRow(5, -1), -1);
}
