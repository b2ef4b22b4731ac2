/*
 * Answers the version query with the same constant record on every call.
 */
#include "platform/runtime/Version.h"

namespace platform {

bool GetVersionExA(OsVersionInfo& info)
{
    info = OsVersionInfo{6, 0, 6000, 2, {}};
    return true;
}

} // namespace platform
