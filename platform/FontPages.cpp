#include "platform/FontPages.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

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
    std::size_t residentKb = 0;
    std::size_t privateKb = 0; // pages of the process's own: copies written, never the file's
};

// A mapping's first line: "start-end perms offset dev inode [path]".
bool parseHeader(const std::string& line, Mapping& m)
{
    std::istringstream in(line);
    std::string range, perms, offset, dev, inode;
    if (!(in >> range >> perms >> offset >> dev >> inode))
        return false;
    const std::size_t dash = range.find('-');
    if (dash == std::string::npos || perms.size() != 4)
        return false;
    try {
        m.start = static_cast<std::uintptr_t>(std::stoull(range.substr(0, dash), nullptr, 16));
        m.end = static_cast<std::uintptr_t>(std::stoull(range.substr(dash + 1), nullptr, 16));
    } catch (const std::exception&) {
        return false;
    }
    m.readOnly = perms[0] == 'r' && perms[1] == '-' && perms[2] == '-';
    std::getline(in >> std::ws, m.path);
    return m.end > m.start;
}

// The kB of a field line "Name:   123 kB".
std::size_t kilobytes(const std::string& line)
{
    std::istringstream in(line.substr(line.find(':') + 1));
    std::size_t kb = 0;
    in >> kb;
    return kb;
}

std::size_t release(const Mapping& m)
{
    if (!m.readOnly || m.privateKb != 0 || m.residentKb == 0 || !isFontFile(m.path))
        return 0;
    // Of a read-only mapping with no page of its own, this drops only the mapping of the
    // file's pages: reading them again gives the same bytes.
    if (madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED) != 0)
        return 0;
    return m.residentKb * 1024;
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

std::size_t releaseFontPages(const std::string& smaps)
{
    std::istringstream in(smaps);
    std::string line;
    Mapping m;
    bool open = false;
    std::size_t released = 0;
    while (std::getline(in, line)) {
        Mapping next;
        if (parseHeader(line, next)) {
            if (open)
                released += release(m);
            m = std::move(next);
            open = true;
        } else if (line.rfind("Rss:", 0) == 0) {
            m.residentKb = kilobytes(line);
        } else if (line.rfind("Anonymous:", 0) == 0) {
            // Copies the process wrote; a file's own pages count as dirty while the file is
            // unwritten (a new file, one on a memory file system), so that count tells nothing.
            m.privateKb = kilobytes(line);
        }
    }
    if (open)
        released += release(m);
    return released;
}

std::size_t releaseFontPages()
{
    std::ifstream file("/proc/self/smaps");
    const std::string smaps((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return releaseFontPages(smaps);
}

} // namespace platform
