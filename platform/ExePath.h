#pragma once
// Where the running executable lies and what it is called: its base name is the board's
// model number and names the settings file and the sound channels.
#include <string>

namespace platform {

/// The executable's file name without folder and extension, e.g. "TVN-30".
std::string exeBaseName();
/// The executable's folder, without a trailing separator.
std::string exeFolder();
/// Lets tests pretend to be another executable; empty values restore the real one.
void setExePathForTesting(const std::string& folder, const std::string& baseName);

} // namespace platform
