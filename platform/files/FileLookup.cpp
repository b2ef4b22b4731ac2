/*
 * Decides by name and file type whether a path counts as a data file, and reads such a file within
 * a size limit. readOrdinaryFile asks findsOrdinaryFile first and then opens through
 * openRegularFile; findFoldingCase only settles the spelling of a name and does not tell whether
 * the result can be read.
 */
#include "platform/files/FileLookup.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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
    // The name is empty when the path ends in a slash; the dot test also turns away "." and "..".
    if (name.empty() || name.front() == '.')
        return false;
    return fs::is_regular_file(p, ec) && !ec;
}

namespace {

bool sameFoldingCase(const std::string& a, const std::string& b)
{
    // Bytes outside A to Z compare as they are, whatever the locale, so accented letters must
    // match exactly.
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return fold(x) == fold(y); });
}

} // namespace

std::string findFoldingCase(const std::string& path)
{
    namespace fs = std::filesystem;
    struct stat st {};
    // lstat does not follow links, so a link whose target is missing still counts as present and
    // stops the search.
    if (path.empty() || path.find('\0') != std::string::npos || ::lstat(path.c_str(), &st) == 0)
        return path;
    const fs::path p(path);
    const std::string name = p.filename().string();
    if (name.empty())
        return path;
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    std::optional<std::string> found;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        std::error_code kind;
        if (!sameFoldingCase(entry, name) || it->is_directory(kind))
            continue; // a folder is no file of that name
        if (found)
            return path; // two such files: which one was meant cannot be told
        found = entry;
    }
    if (!found)
        return path;
    // A bare name comes back bare, without the "." folder that was searched.
    return p.has_parent_path() ? (p.parent_path() / *found).string() : *found;
}

bool holdsNonRegularFile(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::optional<std::string> readOrdinaryFile(const std::string& path, std::size_t maxBytes)
{
    if (!findsOrdinaryFile(path))
        return std::nullopt;
    int fd = -1;
    try {
        fd = openRegularFile(path); // the file may have changed since the lookup
    } catch (const AppError&) {
        return std::nullopt;
    }
    std::string bytes;
    char buf[16 * 1024];
    bool failed = false;
    // The limit is tested on the bytes actually read, not on a reported size. With maxBytes 10, a
    // 10-byte file gets one more read that finds the end, while an 11-byte file ends the loop and
    // is refused below.
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        bytes.append(buf, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (failed || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace platform
