#pragma once
// The lookup of ordinary files that the sound player (and other file checks) make before they
// touch a file: folders, devices, pipes and hidden files do not count.
#include <string>

namespace platform {

/// True when path names an existing regular file (links followed) whose name does not start with
/// "."; false for an empty path, a folder, a device, a pipe, a hidden file or a name that cannot
/// be looked up (one holding a NUL, say).
bool findsOrdinaryFile(const std::string& path);

} // namespace platform
