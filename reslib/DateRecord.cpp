/*
 * Turns a record's date into text without checking that the date exists.
 */
#include "reslib/DateRecord.h"

#include <cstdio>

namespace reslib {

std::string formatDateRecord(const DateRecord& d)
{
    // Three numbers of up to five digits, two slashes and the NUL take at most 18 bytes.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%u/%02u/%02u", static_cast<unsigned>(d.wYear), static_cast<unsigned>(d.wMonth),
                  static_cast<unsigned>(d.wDay));
    return buf;
}

} // namespace reslib
