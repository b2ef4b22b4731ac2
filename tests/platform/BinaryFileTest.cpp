// How the byte-wise file layer turns the system's failures into the numbers the user is shown.
#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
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
