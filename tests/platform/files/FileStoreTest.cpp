// Replacing a file never leaves it half-written: every failure on the way leaves the old
// file byte for byte and no stray file beside it.
#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/files/FileStore.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "tests/support/TempDir.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using testing_support::TempDir;
namespace err = platform::err;
namespace fs = std::filesystem;

namespace {

std::string contents(const std::string& path) { return platform::readFileHead(path, 1 << 20); }

size_t entries(const std::string& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::AppError& e) {
        return e.number();
    }
    return 0;
}

// System calls that fail where a test says: a write once `writeLimit` bytes went through,
// fsync or rename with the given errno.
struct FailingCalls : platform::FileCalls {
    size_t writeLimit = SIZE_MAX;
    int writeErrno = ENOSPC, fsyncErrno = 0, renameErrno = 0;
    size_t written = 0;
    ssize_t write(int fd, const void* data, size_t n) override
    {
        if (written >= writeLimit) {
            errno = writeErrno;
            return -1;
        }
        const size_t part = std::min(n, writeLimit - written); // a short write first, as a full disk gives
        const ssize_t r = FileCalls::write(fd, data, part);
        if (r > 0) written += static_cast<size_t>(r);
        return r;
    }
    int fsync(int fd) override
    {
        if (fsyncErrno) {
            errno = fsyncErrno;
            return -1;
        }
        return FileCalls::fsync(fd);
    }
    int rename(const char* from, const char* to) override
    {
        if (renameErrno) {
            errno = renameErrno;
            return -1;
        }
        return FileCalls::rename(from, to);
    }
};

// Calls of umask() in this program (the C library's, which this one replaces), so that a test
// sees the umask touched however briefly.
std::atomic<int> umaskCalls{0};

} // namespace

extern "C" mode_t umask(mode_t mask)
{
    ++umaskCalls;
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

TEST(FileStore, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    TempDir dir;
    const std::string path = dir.write("s.in4", std::string(1000, 'o'));
    ::chmod(path.c_str(), 0640);
    platform::replaceFileAtomically(path, "new");
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(entries(dir.path()), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    const std::string fresh = dir.file("fresh.in4");
    platform::replaceFileAtomically(fresh, std::string());
    EXPECT_EQ(contents(fresh), "");
}

// The mode of a new file follows the process's umask, and finding the umask out never changes
// it: the audio, synthesiser and Qt threads make files meanwhile, which would get mode 0666.
TEST(FileStore, ANewFileFollowsTheUmaskWhileOtherThreadsMakeFiles)
{
    TempDir dir;
    const mode_t before = ::umask(027);
    std::atomic<bool> done{false};
    std::atomic<int> othersWrong{0};
    std::thread other([&] {
        const std::string path = dir.file("other");
        while (!done.load()) {
            const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
            struct stat st {};
            if (fd >= 0 && ::fstat(fd, &st) == 0 && (st.st_mode & 0777) != 0640)
                ++othersWrong;
            if (fd >= 0)
                ::close(fd);
            ::unlink(path.c_str());
        }
    });
    int ownWrong = 0;
    const int callsBefore = umaskCalls.load();
    for (int i = 0; i < 300; ++i) {
        const std::string path = dir.file("new.in4");
        platform::replaceFileAtomically(path, "n");
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || (st.st_mode & 0777) != 0640)
            ++ownWrong;
        ::unlink(path.c_str());
    }
    done = true;
    other.join();
    EXPECT_EQ(umaskCalls.load(), callsBefore) << "saving new files set the process's umask";
    ::umask(before);
    EXPECT_EQ(ownWrong, 0);
    EXPECT_EQ(othersWrong.load(), 0) << "files made by another thread while new files were saved";
}

// A save through a link reaches the file the link leads to, in that file's folder, and the
// link stays a link: however the link is written, and along a chain of links.
TEST(FileStore, ReplacesTheFileALinkLeadsTo)
{
    TempDir dir;
    fs::create_directories(dir.file("real/deeper"));
    fs::create_directory(dir.file("links"));
    struct Case { const char* what; std::string target; std::vector<std::pair<std::string, std::string>> links; };
    const Case cases[] = {
        {"an absolute link", dir.file("real/a.in4"), {{dir.file("links/a.in4"), dir.file("real/a.in4")}}},
        {"a relative link", dir.file("real/deeper/b.in4"), {{dir.file("links/b.in4"), "../real/deeper/b.in4"}}},
        {"a chain of links", dir.file("real/c.in4"),
         {{dir.file("links/c.in4"), "c2.in4"}, {dir.file("links/c2.in4"), dir.file("real/c.in4")}}},
        {"a link to a file not made yet", dir.file("real/d.in4"), {{dir.file("links/d.in4"), "../real/d.in4"}}},
    };
    for (const Case& c : cases) {
        if (std::string(c.what) != "a link to a file not made yet")
            dir.write(c.target.substr(dir.path().size() + 1), "old");
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, link);
        const std::string named = c.links.front().first;
        platform::replaceFileAtomically(named, "new");
        EXPECT_EQ(contents(c.target), "new") << c.what;
        for (const auto& [link, to] : c.links)
            EXPECT_TRUE(fs::is_symlink(link)) << c.what << ": " << link;
    }
    EXPECT_EQ(entries(dir.file("links")), 5u) << "nothing but the links";
    EXPECT_EQ(entries(dir.file("real")), 4u) << "no temporary file left beside the targets";

    fs::create_symlink("loop2", dir.file("links/loop1"));
    fs::create_symlink("loop1", dir.file("links/loop2"));
    EXPECT_EQ(errorOf([&] { platform::replaceFileAtomically(dir.file("links/loop1"), "x"); }), err::PathFileAccess);
}

// A file no one may write stays as it is, even for the administrator, who may write anything.
TEST(FileStore, AReadOnlyFileIsLeftAsItIs)
{
    TempDir dir;
    const std::string path = dir.write("TVN-30.in4", "kept");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(errorOf([&] { platform::replaceFileAtomically(path, "new"); }), err::PathFileAccess);
    EXPECT_EQ(contents(path), "kept");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(entries(dir.path()), 1u);

    // Nor through a link, nor when the system says no although the mode would allow it.
    fs::create_symlink(path, dir.file("link.in4"));
    EXPECT_EQ(errorOf([&] { platform::replaceFileAtomically(dir.file("link.in4"), "new"); }), err::PathFileAccess);
    ::chmod(path.c_str(), 0644);
    struct Refusing : platform::FileCalls {
        int access(const char*, int) override { errno = EROFS; return -1; }
    } refusing;
    {
        const platform::Override calls(platform::services().fileCalls, &refusing);
        EXPECT_EQ(errorOf([&] { platform::replaceFileAtomically(path, "new"); }), err::PathFileAccess);
    }
    EXPECT_EQ(contents(path), "kept");
    platform::replaceFileAtomically(path, "new");
    EXPECT_EQ(contents(path), "new");
}

// A link to a device or a pipe in the file's place is refused: the device stays a device.
TEST(FileStore, APipeOrADeviceIsNeverReplaced)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.in4").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir.file("null.in4"));
    for (const char* name : {"pipe.in4", "null.in4"})
        EXPECT_EQ(errorOf([&] { platform::replaceFileAtomically(dir.file(name), "new"); }), err::PathFileAccess) << name;
    EXPECT_TRUE(fs::is_fifo(dir.file("pipe.in4")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(entries(dir.path()), 2u);
}

TEST(FileStore, AFailedReplaceLeavesTheOldFileAsItWas)
{
    struct Case { const char* what; size_t writeLimit; int writeErrno, fsyncErrno, renameErrno; int error; };
    const Case cases[] = {
        {"disk full midway", 300, ENOSPC, 0, 0, err::DiskFull},
        {"disk full at once", 0, ENOSPC, 0, 0, err::DiskFull},
        {"device error midway", 100, EIO, 0, 0, err::DeviceIO},
        {"flush to the disk fails", SIZE_MAX, 0, EIO, 0, err::DeviceIO},
        {"rename refused", SIZE_MAX, 0, 0, EACCES, err::PathFileAccess},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string old = std::string(438, '\x5A');
        const std::string path = dir.write("TVN-30.in4", old);
        FailingCalls calls;
        calls.writeLimit = c.writeLimit;
        calls.writeErrno = c.writeErrno;
        calls.fsyncErrno = c.fsyncErrno;
        calls.renameErrno = c.renameErrno;
        {
            const platform::Override failing(platform::services().fileCalls, &calls);
            EXPECT_EQ(errorOf([&] { platform::replaceFileAtomically(path, std::string(1000, 'n')); }), c.error)
                << c.what;
        }
        EXPECT_EQ(contents(path), old) << c.what;
        EXPECT_EQ(entries(dir.path()), 1u) << c.what << ": the new file was left behind";
    }
}

TEST(FileStore, PlacesThatCannotTakeTheFile)
{
    TempDir dir;
    const std::string file = dir.write("file", "f");
    fs::create_directory(dir.file("folder"));
    struct Case { const char* what; std::string path; int error; };
    const Case cases[] = {
        {"a file where the folder should be", file + "/TVN-30.in4", err::PathNotFound},
        {"a missing folder", dir.file("missing/TVN-30.in4"), err::PathNotFound},
        {"a folder where the file should be", dir.file("folder"), err::PathFileAccess},
        {"no name", "", err::BadFileName},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { platform::replaceFileAtomically(c.path, "bytes"); }), c.error) << c.what;
    EXPECT_TRUE(fs::is_directory(dir.file("folder")));
    EXPECT_EQ(contents(file), "f");
    EXPECT_EQ(entries(dir.path()), 2u);

    EXPECT_EQ(errorOf([&] { platform::makeFolders(file + "/sub"); }), err::PathNotFound);
    platform::makeFolders(dir.file("a/b/c"));
    EXPECT_TRUE(fs::is_directory(dir.file("a/b/c")));
    EXPECT_TRUE(platform::folderWritable(dir.file("a/b/c")));
    EXPECT_FALSE(platform::folderWritable(file));
    EXPECT_FALSE(platform::folderWritable(dir.file("missing")));
}

TEST(FileStore, ReadsAFileHeadAndTellsWhyNot)
{
    TempDir dir;
    const std::string path = dir.write("f", "0123456789");
    EXPECT_EQ(platform::readFileHead(path, 4), "0123");
    EXPECT_EQ(platform::readFileHead(path, 100), "0123456789");
    EXPECT_EQ(errorOf([&] { platform::readFileHead(dir.file("none"), 4); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { platform::readFileHead(dir.path(), 4); }), err::PathFileAccess);
    EXPECT_EQ(errorOf([&] { platform::readFileHead("/dev/zero", 5); }), err::PathFileAccess); // no device is a file
}

TEST(FileStore, SavesOnSeveralThreadsGiveNewFilesTheUsualMode)
{
    // A window saves while a worker writes imported files: neither may see the other's
    // momentary mask of 0, nor leave it set.
    TempDir dir;
    const mode_t before = ::umask(022);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i)
                platform::replaceFileAtomically(dir.file(std::to_string(t) + "-" + std::to_string(i)), "x");
        });
    for (std::thread& t : threads) t.join();
    const mode_t after = ::umask(before);
    EXPECT_EQ(after, 022u);
    for (const auto& e : fs::directory_iterator(dir.path())) {
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u) << e.path();
    }
    EXPECT_EQ(entries(dir.path()), 320u);
}
