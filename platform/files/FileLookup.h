#pragma once
// The lookup of ordinary files that the sound player (and other file checks) make before they
// touch a file: folders, devices, pipes and hidden files do not count.
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

/// True when path names an existing regular file (links followed) whose name does not start with
/// "."; false for an empty path, a folder, a device, a pipe, a hidden file or a name that cannot
/// be looked up (one holding a NUL, say).
bool findsOrdinaryFile(const std::string& path);

/// The path a data file named by its program is read from. Names written on another system
/// may differ in case ("12Tp.csv" for "12tp.csv"): when nothing is at path itself, the one
/// entry of its folder (not a folder itself) whose name matches without regard to the case of
/// ASCII letters is taken; with none, or more than one, path itself is given back (so it is
/// missing).
std::string findFoldingCase(const std::string& path);

/// Whether something other than a regular file (links followed) is at path: a folder, a pipe, a
/// device. A reader that opens files by name itself asks this first, as opening a pipe waits.
bool holdsNonRegularFile(const std::string& path);

/// The whole content of an ordinary file (as findsOrdinaryFile finds one) of at most maxBytes;
/// nullopt when there is no such file, it cannot be read or it is larger.
std::optional<std::string> readOrdinaryFile(const std::string& path, std::size_t maxBytes);

} // namespace platform
