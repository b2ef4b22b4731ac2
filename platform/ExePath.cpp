/*
 * Derives the program's name and folder from the /proc/self/exe link, unless a non-empty test
 * value overrides either one.
 */
#include "platform/ExePath.h"

#include <filesystem>

namespace platform {
namespace fs = std::filesystem;
namespace {
std::string& fakeFolder() { static std::string s; return s; }
std::string& fakeBase() { static std::string s; return s; }

fs::path exePath()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives a bare name without a parent, so exeFolder then returns an empty
    // string.
    return ec ? fs::path("TVN-30") : p;
}
} // namespace

std::string exeBaseName()
{
    if (!fakeBase().empty()) return fakeBase();
    return exePath().stem().string();
}

std::string exeFolder()
{
    if (!fakeFolder().empty()) return fakeFolder();
    return exePath().parent_path().string();
}

void setExePathForTesting(const std::string& folder, const std::string& baseName)
{
    fakeFolder() = folder;
    fakeBase() = baseName;
}

} // namespace platform
