/*
 * Works on raw POSIX descriptors and turns each failed system call into a FileError that names the
 * path and the errno text. Reading gathers chunks until end of file. Writing fills a temporary
 * file beside the target, flushes it to disk and only then renames it, and a failure on the way
 * removes it again.
 */
#include "tools/hy3conv/ToolFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace farecsv {
namespace {

// Takes the errno value as an argument because cleanup calls such as close may overwrite errno
// before the message is built.
FileError failure(const std::string& what, const std::string& path, int errnoValue)
{
    return FileError("cannot " + what + " " + path + ": " + std::strerror(errnoValue));
}

// The folder part of a path, with its separator, or "" for a bare file name.
std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // write may accept fewer bytes than offered, so each turn goes on from what is already
        // done; an empty string succeeds without a call.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string readFileBytes(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw failure("read", path, errno);
    std::string bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close may change errno.
            const int e = errno;
            ::close(fd);
            throw failure("read", path, e);
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void writeFileAtomically(const std::string& path, const std::string& bytes)
{
    // For "out/a.csv" the base is "a.csv" and the temporary file "out/.a.csv.tmp-XXXXXX"; "out/"
    // leaves an empty base and is refused.
    const size_t slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty())
        throw FileError("cannot write " + path + ": not a file name");
    std::string tmp = folderOf(path) + "." + base + ".tmp-XXXXXX";
    // mkstemp replaces the X's in place, so tmp holds the real name from here on.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        throw failure("write", path, errno);

    // mkstemp makes the file private; give it the mode a newly created file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 the mode becomes 0644. fsync has to succeed before the rename, or a
    // crash could leave the new name on incomplete data.
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int e = errno;
    // A close error counts only if nothing failed before it, so the first cause is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        throw failure("write", path, e);
    }
}

} // namespace farecsv
