#include "platform/FileLookup.h"

#include <filesystem>

namespace platform {

bool findsOrdinaryFile(const std::string& path)
{
    // A NUL would cut the name short behind the caller's back.
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    const std::string name = p.filename().string();
    if (name.empty() || name.front() == '.')
        return false;
    return fs::is_regular_file(p, ec) && !ec;
}

} // namespace platform
