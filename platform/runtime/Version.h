#pragma once
// The platform version query, as the digit control asks it.
#include <cstdint>
#include <string>

namespace platform {

/// The fields of the version record that callers read.
struct OsVersionInfo {
    uint32_t dwMajorVersion = 0;
    uint32_t dwMinorVersion = 0;
    uint32_t dwBuildNumber = 0;
    uint32_t dwPlatformId = 0; // 1: the Windows 95 family; 2: the later platforms
    std::string szCSDVersion;
};

/// This platform's version: one of the later platforms (platform id 2, major version 6),
/// never the Windows 95 family nor major version 4. Always succeeds.
bool GetVersionExA(OsVersionInfo& info);

} // namespace platform
