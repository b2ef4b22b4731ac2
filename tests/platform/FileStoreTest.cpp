// Replacing a file never leaves it half-written: every failure on the way leaves the old
// file byte for byte and no stray file beside it.
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileStore.h"
#include "platform/Override.h"
#include "platform/Services.h"
#include "tests/support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using testing_support::TempDir;
namespace err = platform::err;
namespace fs = std::filesystem;

namespace {

// Reads at most 1 MiB (1 << 20 bytes), so a test file must stay below that for a comparison to
// cover all of it.
std::string contents(const std::string& path) { return platform::readFileHead(path, 1 << 20); }

// Counts direct children only, files and folders alike, without "." and "..". A temporary file
// left beside the target therefore raises the count by one.
size_t entries(const std::string& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Gives 0 when f returns normally, so an expected error number also proves that f threw. An
// exception that is not an AppError passes through and fails the test.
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
    // Running total over all write calls on this object, so each case needs a fresh one.
    size_t written = 0;
    // With a limit of 300 and 1000 bytes to write, the first call passes 300 on and returns that
    // short count; the next call finds written at the limit and fails with writeErrno. A limit of
    // 0 fails on the first call.
    ssize_t write(int fd, const void* data, size_t n) override
    {
        if (written >= writeLimit) {
            errno = writeErrno;
            return -1;
        }
        const size_t part = std::min(n, writeLimit - written); // a short write first, as a full disk gives
        const ssize_t r = FileCalls::write(fd, data, part);
        // A result of -1 must not be added: cast to size_t it would wrap the total.
        if (r > 0) written += static_cast<size_t>(r);
        return r;
    }
    int fsync(int fd) override
    {
        // Zero means no failure is wanted, and the real call is made.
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

} // namespace

TEST(FileStore, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    TempDir dir;
    const std::string path = dir.write("s.in4", std::string(1000, 'o'));
    ::chmod(path.c_str(), 0640);
    platform::replaceFileAtomically(path, "new");
    EXPECT_EQ(contents(path), "new");
    // One entry means that nothing but the target remains after the replacement.
    EXPECT_EQ(entries(dir.path()), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // Here there is no old file to replace, and empty content must still produce a file that can
    // be read.
    const std::string fresh = dir.file("fresh.in4");
    platform::replaceFileAtomically(fresh, std::string());
    EXPECT_EQ(contents(fresh), "");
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
        // Differs from the new content in both length and byte value (438 against 1000), so a
        // partial overwrite or a truncation would show.
        const std::string old = std::string(438, '\x5A');
        const std::string path = dir.write("TVN-30.in4", old);
        FailingCalls calls;
        calls.writeLimit = c.writeLimit;
        calls.writeErrno = c.writeErrno;
        calls.fsyncErrno = c.fsyncErrno;
        calls.renameErrno = c.renameErrno;
        {
            // The inner block ends the override before the folder is checked, and calls is
            // declared outside it so that it outlives the override.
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
    // The two entries are "file" and "folder"; a temporary file left by a refused replacement
    // would be a third.
    EXPECT_EQ(entries(dir.path()), 2u);

    EXPECT_EQ(errorOf([&] { platform::makeFolders(file + "/sub"); }), err::PathNotFound);
    // None of the three levels exists yet, so the parents must be created too.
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
    // On Linux a directory can be opened for reading and only the read fails, with EISDIR, so this
    // also covers errors that appear after the open.
    EXPECT_EQ(errorOf([&] { platform::readFileHead(dir.path(), 4); }), err::PathFileAccess);
    EXPECT_EQ(platform::readFileHead("/dev/zero", 5), std::string(5, '\0')); // an endless device ends at the limit
}

TEST(FileStore, SavesOnSeveralThreadsGiveNewFilesTheUsualMode)
{
    // A window saves while a worker writes imported files: neither may see the other's
    // momentary mask of 0, nor leave it set.
    TempDir dir;
    // The mask belongs to the whole process, so it is set before any thread starts. With 022, a
    // usual creation mode of 0666 becomes 0644.
    const mode_t before = ::umask(022);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // The thread number in the name keeps the threads off each other's files; t is
            // captured by value because the loop goes on changing it.
            for (int i = 0; i < 40; ++i)
                platform::replaceFileAtomically(dir.file(std::to_string(t) + "-" + std::to_string(i)), "x");
        });
    for (std::thread& t : threads) t.join();
    // umask can only be read by setting it, so this one call both fetches the mask the threads
    // left and restores the earlier one.
    const mode_t after = ::umask(before);
    EXPECT_EQ(after, 022u);
    for (const auto& e : fs::directory_iterator(dir.path())) {
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        // 07777 takes in the set-id and sticky bits too, so none of those may be set either.
        EXPECT_EQ(st.st_mode & 07777, 0644u) << e.path();
    }
    // 8 threads times 40 files, with no temporary file left over.
    EXPECT_EQ(entries(dir.path()), 320u);
}
