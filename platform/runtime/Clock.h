#pragma once
// The system date and time, and a clock that only goes forward; tests fix either through
// platform::services() (clock, ticks).
#include <string>

namespace platform {

struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

/// The local date and time now.
LocalDateTime now();
/// Milliseconds since an arbitrary start, on a clock that only goes forward.
double steadyMs();

/// "03-15-2007": two-digit month, day, four-digit year, hyphens.
std::string formatMonthDayYear(const LocalDateTime& t);
/// "2007/03/15".
std::string formatYearMonthDay(const LocalDateTime& t);
/// "14:05:09", 24-hour form.
std::string formatTime(const LocalDateTime& t);

} // namespace platform
