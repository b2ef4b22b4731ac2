#include "platform/files/FileStore.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/runtime/Services.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The process's umask, read without setting it: umask() can only be read by setting it, and a
// file another thread (audio, synthesiser, Qt) made in between would get the mask set meanwhile.
// Without the status file the strictest mask, so that no file is ever more open than meant.
mode_t processUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) {
            const unsigned long mask = std::strtoul(line.c_str() + 6, nullptr, 8);
            return static_cast<mode_t>(mask & 0777);
        }
    return 0077;
}

mode_t newFileMode(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return 0666 & ~processUmask();
}

// The new file until it has taken the old one's place: removed if anything fails before.
class TempFile {
public:
    explicit TempFile(const std::string& target)
    {
        const fs::path t(target);
        const fs::path folder = t.has_parent_path() ? t.parent_path() : fs::path(".");
        std::string name = ".";
        name += t.filename().string();
        name += ".XXXXXX";
        path_ = (folder / name).string();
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
        fd_ = -1;
        return ok;
    }
    void committed() { committed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
};

// The file that path names once its links are followed, so that a save through a link reaches
// the linked file instead of putting a plain file in the link's place. A missing end is the
// file to make.
std::string followLinks(const std::string& path)
{
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::error_code ec;
        fs::path target = fs::read_symlink(p, ec);
        if (ec)
            throw AppError(err::PathFileAccess);
        if (target.is_relative())
            target = fs::path(p).parent_path() / target;
        p = target.string();
    }
    throw AppError(err::PathFileAccess); // links that go round in a circle
}

bool inGroup(gid_t gid)
{
    if (gid == ::getegid())
        return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(n));
    const int got = ::getgroups(n, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Whether the file's mode lets this user change it. The administrator may write any file, but a
// file that no one may write was made read-only on purpose, and is kept as it is.
bool modeAllowsWriting(const struct stat& st)
{
    const uid_t uid = ::geteuid();
    if (uid == 0)
        return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (uid == st.st_uid)
        return (st.st_mode & S_IWUSR) != 0;
    if (inGroup(st.st_gid))
        return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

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

std::string fileLinkedTo(const std::string& path)
{
    try {
        return followLinks(path);
    } catch (const AppError&) {
        return path; // a loop or a link that cannot be read leads nowhere else
    }
}

void replaceFileAtomically(const std::string& named, std::string_view bytes)
{
    if (named.empty() || named.find('\0') != std::string::npos || fs::path(named).filename().empty())
        throw AppError(err::BadFileName);
    const std::string path = followLinks(named);
    // A rename needs only the folder's permission: a file its user may not write is refused
    // here, and so is a pipe or a device (a link to /dev/null must not cost the system it).
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || !modeAllowsWriting(st) || calls().access(path.c_str(), W_OK) != 0))
        throw AppError(err::PathFileAccess);
    TempFile tmp(path);
    if (::fchmod(tmp.fd(), newFileMode(path)) != 0)
        throw AppError(err::PathFileAccess);
    FileCalls& sys = calls();
    while (!bytes.empty()) {
        const ssize_t n = sys.write(tmp.fd(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw AppError(n < 0 ? writeErrorNumber(errno) : err::DeviceIO);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    if (sys.fsync(tmp.fd()) != 0)
        throw AppError(writeErrorNumber(errno));
    if (!tmp.closeFd())
        throw AppError(writeErrorNumber(errno));
    if (sys.rename(tmp.path().c_str(), path.c_str()) != 0)
        throw AppError(renameErrorNumber(errno));
    tmp.committed();
    syncFolder(path);
}

bool folderWritable(const std::string& folder)
{
    std::error_code ec;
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
    return !path.empty() && fs::exists(path, ec);
}

std::string userConfigHome()
{
    // Only an absolute $XDG_CONFIG_HOME counts; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return xdg;
    const std::string home = userHome();
    return home.empty() ? std::string() : home + "/.config";
}

std::string userHome()
{
    // Only an absolute $HOME counts, as for the configuration folder.
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? home : std::string();
}

} // namespace platform
