/*
 * Gives the time from the functions in services() when they are set, else from the system, and
 * formats dates and times as text. The slots are looked up at each call, so a replaced clock takes
 * effect at once.
 */
#include "platform/runtime/Clock.h"

#include "platform/runtime/Services.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {

LocalDateTime now()
{
    if (const auto& clock = services().clock)
        return clock();
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: March 2007 arrives as 107 and 2.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double steadyMs()
{
    if (const auto& ticks = services().ticks)
        return ticks();
    using Ms = std::chrono::duration<double, std::milli>;
    // The double keeps fractions: 1,500,000 ns gives 1.5.
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string formatMonthDayYear(const LocalDateTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
    return buf;
}

std::string formatYearMonthDay(const LocalDateTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", t.year, t.month, t.day);
    return buf;
}

std::string formatTime(const LocalDateTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

} // namespace platform
