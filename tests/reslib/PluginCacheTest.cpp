// The plug-in kept in memory: read once while the file stays as it is, read again when its path,
// size or modification time changes.
#include "reslib/PluginCache.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using reslib::cachedTicketPlugin;

// The digits of the width decide the file's size: 100, 200 and 300 give equally long files, while
// 1000 gives one byte more.
std::string plugin(int width)
{
    return "TVN-TICKET 1\n[ticket]\nwidth = " + std::to_string(width) +
           "\nheight = 50\n[prints]\ndate = no\ntime = no\nroute = no\nstop = no\nbarcodes = no\n";
}

// Zero stands for a refused file, which no accepted plug-in can give because a width of 0 is
// itself refused.
int widthAt(const std::string& path)
{
    const auto r = cachedTicketPlugin(path);
    return r->plugin ? r->plugin->info.Width : 0;
}

TEST(PluginCache, AFileThatStaysAsItIsIsNotReadAgain)
{
    testing_support::TempDir dir;
    const std::string path = dir.write("a.4SP", plugin(100));
    const auto first = cachedTicketPlugin(path);
    const fs::file_time_type stamp = fs::last_write_time(path);
    dir.write("a.4SP", plugin(200)); // the same size
    // Writing the file moved its modification time, so the old stamp is put back. Path, size and
    // time now agree with the first read although the contents differ, and the width of 100 proves
    // that the kept copy was used.
    fs::last_write_time(path, stamp);
    EXPECT_EQ(cachedTicketPlugin(path), first);
    EXPECT_EQ(widthAt(path), 100);
}

TEST(PluginCache, AChangedFileIsReadAgain)
{
    struct Case {
        const char* what;
        std::string name;
        int width;
        std::chrono::seconds later;
    };
    const Case cases[] = {
        {"a new modification time, the same size", "a.4SP", 200, std::chrono::seconds(1)},
        {"a new size, the same modification time", "a.4SP", 1000, std::chrono::seconds(0)},
        {"another path, the same size and time", "b.4SP", 300, std::chrono::seconds(0)},
    };
    // Each case starts in its own folder and first loads width 100, so there is a kept plug-in to
    // go stale. The stamp is then set to the old time plus the case's offset, leaving one of path,
    // size and time different.
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const std::string a = dir.write("a.4SP", plugin(100));
        ASSERT_EQ(widthAt(a), 100) << c.what;
        const fs::file_time_type stamp = fs::last_write_time(a);
        const std::string path = dir.write(c.name, plugin(c.width));
        fs::last_write_time(path, stamp + c.later);
        EXPECT_EQ(widthAt(path), c.width) << c.what;
    }
}

TEST(PluginCache, AFileThatIsGoneOrNoFileIsRefused)
{
    testing_support::TempDir dir;
    const std::string path = dir.write("a.4SP", plugin(100));
    ASSERT_EQ(widthAt(path), 100);
    // The path was loaded successfully just before, so a kept copy exists and must not be served
    // once the file is gone or a folder has taken its name.
    fs::remove(path);
    EXPECT_EQ(widthAt(path), 0);
    fs::create_directory(path);
    EXPECT_EQ(widthAt(path), 0);
    EXPECT_EQ(widthAt(""), 0);
}

} // namespace
