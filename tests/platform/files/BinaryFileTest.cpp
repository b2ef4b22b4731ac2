// How the byte-wise file layer turns the system's failures into the numbers the user is shown.
#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/files/FileLookup.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <string>

using platform::BinaryWriter;
namespace err = platform::err;

namespace {

// The number a writer's failure carries, or 0 when every byte reached the file.
int writeFailure(const std::string& path, size_t bytes)
{
    try {
        BinaryWriter w(path);
        w.write(std::string(bytes, 'x').data(), bytes);
        w.close();
    } catch (const platform::AppError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

// Every failure to open a file, whoever runs the tests (root opens files that others cannot).
TEST(BinaryFile, OpenFailuresKeepTheirNumbers)
{
    testing_support::TempDir dir;
    struct Case {
        int errnoValue;
        std::string path;
        int number;
    };
    const Case cases[] = {
        {ENOENT, dir.file("missing.hy3"), err::FileNotFound},          // the folder is there
        {ENOENT, dir.file("no-folder/missing.hy3"), err::PathNotFound}, // the folder is not
        {ENOENT, "missing.hy3", err::FileNotFound},                     // no folder named
        {ENOTDIR, dir.file("a.hy3/b.hy3"), err::PathNotFound},
        {ENAMETOOLONG, dir.file("long"), err::BadFileName},
        {ENOMEM, dir.file("a"), err::OutOfMemory},
        {EIO, dir.file("a"), err::DeviceIO},
        {ENOSPC, dir.file("a"), err::DiskFull},
        {EDQUOT, dir.file("a"), err::DiskFull},
        {EACCES, dir.file("a"), err::PathFileAccess},
        {EPERM, dir.file("a"), err::PathFileAccess},
        {EISDIR, dir.file("a"), err::PathFileAccess},
        {ELOOP, dir.file("a"), err::PathFileAccess},
        {EROFS, dir.file("a"), err::PathFileAccess},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::openErrorNumber(c.errnoValue, c.path), c.number) << c.errnoValue << " " << c.path;
}

TEST(BinaryFile, WriteFailuresAreAFullDiskOrADeviceError)
{
    EXPECT_EQ(platform::writeErrorNumber(ENOSPC), err::DiskFull);
    EXPECT_EQ(platform::writeErrorNumber(EDQUOT), err::DiskFull);
    for (int e : {EIO, EBADF, EFBIG, EPIPE})
        EXPECT_EQ(platform::writeErrorNumber(e), err::DeviceIO) << e;
}

// A full disk is 61 whether the write finds it (a large write) or only the flush at close
// does (a small one, which waits in the buffer), and nothing is reported as written.
TEST(BinaryFile, AFullDiskIsOneNumberForSmallAndLargeWrites)
{
    for (size_t bytes : {size_t{1}, size_t{100}, size_t{1} << 20})
        EXPECT_EQ(writeFailure("/dev/full", bytes), err::DiskFull) << bytes << " bytes";
    testing_support::TempDir dir;
    EXPECT_EQ(writeFailure(dir.file("ok.bin"), 100), 0);
}

// A file's bytes in memory read as the file itself does: the same fields, the same end, and a
// short read that fails with 62 and leaves the reader failed.
TEST(BinaryFile, BytesInMemoryReadAsTheFile)
{
    testing_support::TempDir dir;
    const std::string bytes("\x02\x00\xFF\xFF\x03\x00" "abc" "z", 10);
    dir.write("f.bin", bytes);
    platform::BinaryReader file(dir.file("f.bin"));
    platform::BinaryReader memory(platform::FileBytes{bytes});
    for (platform::BinaryReader* in : {&file, &memory}) {
        int16_t count = 0, minusOne = 0;
        std::string text;
        EXPECT_TRUE(in->readInt16(count) && in->readInt16(minusOne) && in->readCountedBytes(text));
        EXPECT_EQ(count, 2);
        EXPECT_EQ(minusOne, -1);
        EXPECT_EQ(text, "abc");
        EXPECT_FALSE(in->atEnd());
        int32_t cut = 0;
        EXPECT_FALSE(in->readInt32(cut));
        EXPECT_TRUE(in->failed());
        EXPECT_EQ(in->failureError(), err::InputPastEnd);
        char c = 0;
        EXPECT_FALSE(in->read(&c, 1)) << "a failed reader stays failed";
    }
    platform::BinaryReader empty(platform::FileBytes{});
    EXPECT_TRUE(empty.atEnd());
    platform::BinaryReader closed(platform::FileBytes{bytes});
    closed.close();
    int16_t v = 0;
    EXPECT_FALSE(closed.readInt16(v));
}

// A pipe or a device where a file should be is a file that cannot be read: every reader says so
// at once (a pipe would otherwise hold the open until a writer came, and a device never ends).
TEST(BinaryFile, PipesAndDevicesAreFilesThatCannotBeRead)
{
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.file("pipe"), dir.file("link-to-pipe"));
    const auto openError = [](const std::function<void()>& open) {
        try {
            open();
        } catch (const platform::AppError& e) {
            return e.number();
        }
        return 0;
    };
    for (const std::string& path : {dir.file("pipe"), dir.file("link-to-pipe"), std::string("/dev/zero"), dir.path()}) {
        EXPECT_EQ(openError([&] { platform::testOpenForReading(path); }), err::PathFileAccess) << path;
        EXPECT_EQ(openError([&] { platform::readFileHead(path, 100); }), err::PathFileAccess) << path;
        EXPECT_EQ(openError([&] { platform::BinaryReader in(path); }), err::PathFileAccess) << path;
        EXPECT_FALSE(platform::readOrdinaryFile(path, 100)) << path;
    }
    // A regular file behind a link still reads.
    dir.write("file", "abc");
    std::filesystem::create_symlink(dir.file("file"), dir.file("link-to-file"));
    EXPECT_EQ(platform::readFileHead(dir.file("link-to-file"), 100), "abc");
    EXPECT_EQ(platform::readOrdinaryFile(dir.file("link-to-file"), 100), "abc");
}
