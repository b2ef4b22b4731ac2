/*
 * Keeps the result of one plug-in read and hands it out again while path, size and modification
 * time are unchanged. A differing stamp loads afresh and replaces the entry; callers still holding
 * the old result keep it alive through their shared pointer.
 */
#include "reslib/PluginCache.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace reslib {
namespace {

struct Stamp {
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const std::string& path)
{
    // With an error_code, a file that vanishes between these calls gives no stamp instead of an
    // exception.
    std::error_code ec;
    const std::filesystem::path p(path);
    if (path.empty() || !std::filesystem::is_regular_file(p, ec))
        return std::nullopt;
    Stamp s{path, std::filesystem::file_size(p, ec), {}};
    if (ec)
        return std::nullopt;
    s.modified = std::filesystem::last_write_time(p, ec);
    if (ec)
        return std::nullopt;
    return s;
}

struct Kept {
    Stamp stamp;
    std::shared_ptr<const PluginRead> read;
};

} // namespace

std::shared_ptr<const PluginRead> cachedTicketPlugin(const std::string& path)
{
    static std::optional<Kept> kept;
    // Stamped before the read: a file that changes while it is read differs from its stamp at the next call.
    const std::optional<Stamp> stamp = stampOf(path);
    if (stamp && kept && kept->stamp == *stamp)
        return kept->read;
    auto read = std::make_shared<const PluginRead>(loadTicketPlugin(path));
    // A path without a stamp is loaded on every call and leaves the kept entry in place.
    if (stamp)
        kept = Kept{*stamp, read};
    return read;
}

} // namespace reslib
