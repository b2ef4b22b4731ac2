/*
 * Reads and writes whole files for the tools and reports failures as FileError, with the path and
 * the reason in the text.
 */
#include "tools/hy3conv/ToolFiles.h"

#include "platform/runtime/AppError.h"
#include "platform/files/FileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace farecsv {
namespace {

FileError failure(const std::string& what, const std::string& path, int errnoValue)
{
    return FileError("cannot " + what + " " + path + ": " + std::strerror(errnoValue));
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
            // A signal can interrupt a read before any data arrives; that is no failure, so the
            // read is repeated.
            if (errno == EINTR) continue;
            // Saved first, because close() may change errno.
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
    try {
        platform::replaceFileAtomically(path, bytes);
    } catch (const platform::AppError& ex) {
        // Turned into a FileError so that callers meet one type for reading and writing alike.
        throw FileError("cannot write " + path + ": " + ex.description());
    }
}

} // namespace farecsv
