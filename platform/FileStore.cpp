/*
 * Saves files so that a reader finds either the old content or the whole new one, and answers
 * questions about folders and paths. replaceFileAtomically writes a temporary file beside the
 * target, flushes it, and renames it over the target; TempFile removes it if any step throws.
 * Write, flush, rename and access checks go through calls(), which lets services() substitute
 * them. Failures of a save or of makeFolders surface as AppError, while the plain queries return
 * false or an empty string.
 */
#include "platform/FileStore.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/Services.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

int FileCalls::access(const char* path, int mode) { return ::access(path, mode); }
ssize_t FileCalls::write(int fd, const void* data, size_t n) { return ::write(fd, data, n); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }

namespace {

FileCalls& calls()
{
    static FileCalls system;
    return services().fileCalls != nullptr ? *services().fileCalls : system;
}

int renameErrorNumber(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR: return err::PathNotFound;
    case ENOSPC:
    case EDQUOT: return err::DiskFull;
    case EIO: return err::DeviceIO;
    default: return err::PathFileAccess; // EISDIR (a folder in the way), EACCES, EROFS ...
    }
}

mode_t newFileMode(const std::string& path)
{
    struct stat st {};
    // An existing file keeps its permission bits across the save; a new one gets the usual
    // default, so a mask of 022 gives 0644.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    // The mask can only be read by setting it: both calls are made under one lock, so that
    // saves on two threads never take each other's 0 for the mask nor leave it set.
    static std::mutex maskLock;
    const std::lock_guard<std::mutex> lock(maskLock);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new file until it has taken the old one's place: removed if anything fails before.
class TempFile {
public:
    explicit TempFile(const std::string& target)
    {
        const fs::path t(target);
        // The temporary file has to share the target's folder, because rename cannot cross file
        // systems. "/a/b.ini" becomes "/a/.b.ini." plus six characters.
        const fs::path folder = t.has_parent_path() ? t.parent_path() : fs::path(".");
        std::string name = ".";
        name += t.filename().string();
        name += ".XXXXXX";
        path_ = (folder / name).string();
        // mkstemp writes the chosen characters into path_ itself, so path_ names the real file
        // from here on. It creates the file private to its owner, which is why the save sets the
        // mode afterwards.
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0)
            throw AppError(openErrorNumber(errno, path_));
    }
    ~TempFile()
    {
        closeFd();
        if (!committed_)
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    bool closeFd()
    {
        const bool ok = fd_ < 0 || ::close(fd_) == 0;
        // Cleared even when close fails, so that the destructor does not close a number that may
        // by then belong to another file.
        fd_ = -1;
        return ok;
    }
    void committed() { committed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
};

void syncFolder(const std::string& target)
{
    // Makes the rename itself durable; a folder that cannot be opened is no failure of the save.
    const fs::path t(target);
    const std::string folder = t.has_parent_path() ? t.parent_path().string() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void replaceFileAtomically(const std::string& path, std::string_view bytes)
{
    // The last test rejects a path such as "folder/", which names no file.
    if (path.empty() || path.find('\0') != std::string::npos || fs::path(path).filename().empty())
        throw AppError(err::BadFileName);
    TempFile tmp(path);
    if (::fchmod(tmp.fd(), newFileMode(path)) != 0)
        throw AppError(err::PathFileAccess);
    FileCalls& sys = calls();
    // A write may take only part: of 10 bytes with 4 written, the last 6 go round again. Empty
    // input skips the loop and leaves an empty file.
    while (!bytes.empty()) {
        const ssize_t n = sys.write(tmp.fd(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as a device error, since retrying could loop for ever.
        if (n <= 0)
            throw AppError(n < 0 ? writeErrorNumber(errno) : err::DeviceIO);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (sys.fsync(tmp.fd()) != 0)
        throw AppError(writeErrorNumber(errno));
    // Closing can still report a failed write, so it is checked while the old file is in place.
    if (!tmp.closeFd())
        throw AppError(writeErrorNumber(errno));
    if (sys.rename(tmp.path().c_str(), path.c_str()) != 0)
        throw AppError(renameErrorNumber(errno));
    // Only now does the destructor stop removing the temporary name; any throw above leaves the
    // target as it was.
    tmp.committed();
    syncFolder(path);
}

bool folderWritable(const std::string& folder)
{
    std::error_code ec;
    // Creating an entry in a folder takes both write and search permission.
    return !folder.empty() && fs::is_directory(folder, ec) && calls().access(folder.c_str(), W_OK | X_OK) == 0;
}

void makeFolders(const std::string& folder)
{
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return;
    fs::create_directories(folder, ec);
    if (ec)
        throw AppError(ec.value() == ENOENT || ec.value() == ENOTDIR || ec.value() == EEXIST ? err::PathNotFound
                                                                                            : err::PathFileAccess);
}

bool pathExists(const std::string& path)
{
    std::error_code ec;
    // Errors during the lookup also read as "does not exist", as does a link whose target is gone.
    return !path.empty() && fs::exists(path, ec);
}

std::string userConfigHome()
{
    // Only an absolute $XDG_CONFIG_HOME counts; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.config";
    // Neither variable holds an absolute path; callers have to handle the empty result.
    return {};
}

} // namespace platform
