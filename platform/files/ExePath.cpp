/*
 * Takes the path set in services(), or else the target of the process's own link, and cuts it into
 * name and folder.
 */
#include "platform/files/ExePath.h"

#include "platform/runtime/Services.h"

#include <filesystem>

namespace platform {
namespace fs = std::filesystem;
namespace {
fs::path exePath()
{
    if (!services().exePath.empty())
        return services().exePath;
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    // This fallback has no folder part, so exeFolder then returns an empty string.
    return ec ? fs::path("TVN-30") : p;
}
} // namespace

std::string exeBaseName() { return exePath().stem().string(); }

std::string exeFolder() { return exePath().parent_path().string(); }

} // namespace platform
