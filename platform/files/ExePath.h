#pragma once
// Where the running executable lies and what it is called: its base name is the board's
// model number and names the settings file and the sound channels. Tests pretend to be another
// executable through platform::services().exePath.
#include <string>

namespace platform {

/// The executable's file name without folder and extension, e.g. "TVN-30".
std::string exeBaseName();
/// The executable's folder, without a trailing separator.
std::string exeFolder();

} // namespace platform
