#include "platform/FontPages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

bool endsWith(std::string_view s, std::string_view end)
{
    return s.size() >= end.size()
           && std::equal(end.begin(), end.end(), s.end() - static_cast<std::ptrdiff_t>(end.size()),
                         [](char want, char c) { return std::tolower(static_cast<unsigned char>(c)) == want; });
}

struct Mapping {
    std::uintptr_t start = 0, end = 0;
    bool readOnly = false;
    std::string path;
};

// A line of /proc/self/maps: "start-end perms offset dev inode [path]".
bool parseMapping(const std::string& line, Mapping& m)
{
    unsigned long start = 0, end = 0;
    char perms[5] = {};
    int pathAt = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx %4s %*s %*s %*s %n", &start, &end, perms, &pathAt) < 3 || pathAt <= 0)
        return false;
    m.start = start;
    m.end = end;
    m.readOnly = perms[0] == 'r' && perms[1] == '-' && perms[2] == '-';
    m.path = line.substr(static_cast<std::size_t>(pathAt));
    return m.end > m.start;
}

// The resident pages of the mapping, as the page map tells; -1 when one of them is not the
// file's own (a copy the process wrote) or the map cannot be read.
long residentFilePages(int pagemap, const Mapping& m, std::size_t page)
{
    constexpr std::uint64_t kPresent = std::uint64_t{1} << 63, kFileOrShared = std::uint64_t{1} << 61;
    std::vector<std::uint64_t> entries(1024);
    long resident = 0;
    for (std::uintptr_t at = m.start; at < m.end;) {
        const std::size_t n = std::min<std::size_t>(entries.size(), (m.end - at) / page);
        const auto bytes = static_cast<ssize_t>(n * sizeof(std::uint64_t));
        if (n == 0
            || pread(pagemap, entries.data(), n * sizeof(std::uint64_t),
                     static_cast<off_t>(at / page * sizeof(std::uint64_t)))
                   != bytes)
            return -1;
        for (std::size_t k = 0; k < n; ++k)
            if ((entries[k] & kPresent) != 0) {
                if ((entries[k] & kFileOrShared) == 0)
                    return -1;
                ++resident;
            }
        at += n * page;
    }
    return resident;
}

} // namespace

bool isFontFile(std::string_view path)
{
    if (path.empty() || path.front() != '/')
        return false;
    for (const std::string_view type : {".ttf", ".otf", ".ttc", ".otc", ".pfb", ".pcf"})
        if (endsWith(path, type))
            return true;
    // The font system's caches: "<folder>/fontconfig/<hash>-le64.cache-<version>".
    const std::size_t slash = path.rfind('/');
    return path.find("/fontconfig/") != std::string_view::npos
           && path.substr(slash).find(".cache-") != std::string_view::npos;
}

std::size_t releaseFontPages()
{
    std::vector<Mapping> fonts;
    {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        Mapping m;
        while (std::getline(maps, line))
            if (parseMapping(line, m) && m.readOnly && isFontFile(m.path))
                fonts.push_back(m);
    }
    if (fonts.empty())
        return 0;
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0)
        return 0;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::size_t released = 0;
    for (const Mapping& m : fonts) {
        const long resident = residentFilePages(pagemap, m, page);
        // Of a read-only mapping holding only the file's pages, this drops the mapping of
        // them: reading them again gives the same bytes.
        if (resident > 0 && madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED) == 0)
            released += static_cast<std::size_t>(resident) * page;
    }
    ::close(pagemap);
    return released;
}

} // namespace platform
