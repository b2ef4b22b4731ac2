#include "platform/files/FileLookup.h"

#include <filesystem>
#include <fstream>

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

std::optional<std::string> readOrdinaryFile(const std::string& path, std::size_t maxBytes)
{
    if (!findsOrdinaryFile(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(maxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace platform
