// The converter saves as the program does: a write that stops making progress or fails ends
// the save with an error, and the old file stays as it was with nothing left beside it.
#include "tools/hy3conv/ToolFiles.h"
#include "platform/files/FileStore.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "tests/support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

using testing_support::TempDir;

namespace {

// Writes go through `limit` bytes, then each returns `result` with `error` in errno.
class StallingCalls : public platform::FileCalls {
public:
    StallingCalls(size_t limit, ssize_t result, int error) : limit_(limit), result_(result), error_(error) {}
    ssize_t write(int fd, const void* data, size_t n) override
    {
        if (limit_ == 0) {
            errno = error_;
            return result_;
        }
        const size_t now = std::min(n, limit_);
        limit_ -= now;
        return platform::FileCalls::write(fd, data, now);
    }

private:
    size_t limit_;
    ssize_t result_;
    int error_;
};

} // namespace

TEST(ToolFiles, AWriteThatStallsOrFailsEndsTheSaveAndKeepsTheOldFile)
{
    struct Case {
        const char* what;
        size_t limit;
        ssize_t result;
        int error;
    };
    const Case cases[] = {
        {"write returns 0 at once", 0, 0, 0},
        {"write returns 0 midway", 100, 0, 0},
        {"disk full midway", 100, -1, ENOSPC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.write("12.hy3", "old");
        StallingCalls calls(c.limit, c.result, c.error);
        {
            const platform::Override stalling(platform::services().fileCalls, &calls);
            EXPECT_THROW(farecsv::writeFileAtomically(path, std::string(1000, 'n')), farecsv::FileError);
        }
        EXPECT_EQ(farecsv::readFileBytes(path), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
                  1);
    }
}

TEST(ToolFiles, AReplacedFileKeepsItsPermissions)
{
    TempDir dir;
    const std::string path = dir.write("12.hy3", "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    farecsv::writeFileAtomically(path, "new");
    EXPECT_EQ(farecsv::readFileBytes(path), "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
