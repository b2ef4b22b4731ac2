// The fixed ticket date as the date picker's record gives it.
#include "reslib/DateRecord.h"

#include <gtest/gtest.h>

namespace {
TEST(DateRecord, FormatsYearMonthDayWithTwoDigitMonthAndDay)
{
    struct Case {
        uint16_t year, month, day;
        const char* text;
    };
    const Case cases[] = {{2024, 3, 5, "2024/03/05"}, {2024, 12, 31, "2024/12/31"}, {1999, 1, 1, "1999/01/01"}};
    for (const Case& c : cases) {
        reslib::DateRecord d{};
        d.wYear = c.year;
        d.wMonth = c.month;
        d.wDay = c.day;
        d.wDayOfWeek = 6;
        d.wHour = 23;
        EXPECT_EQ(reslib::formatDateRecord(d), c.text);
    }
}
} // namespace
