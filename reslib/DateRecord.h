#pragma once
// The date record the companion library's date picker fills: eight 16-bit fields in the
// order of the platform's system-time structure.
#include <cstdint>
#include <string>

namespace reslib {

struct DateRecord {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0; ///< 0 = Sunday
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
};
static_assert(sizeof(DateRecord) == 16, "the record is passed as eight 16-bit fields");

/// "2024/03/05": the year in decimal, month and day with two digits each.
std::string formatDateRecord(const DateRecord& d);

} // namespace reslib
