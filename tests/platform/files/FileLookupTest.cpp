#include "platform/files/FileLookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(FileLookup, FindsOnlyOrdinaryVisibleFiles)
{
    const fs::path dir = fs::temp_directory_path() / ("tvn-lookup-" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder.wav");
    std::ofstream(dir / "a.wav") << "x";
    std::ofstream(dir / ".hidden.wav") << "x";
    fs::create_symlink(dir / "a.wav", dir / "link.wav");
    fs::create_symlink(dir / "gone.wav", dir / "dangling.wav");
    ::mkfifo((dir / "pipe.wav").c_str(), 0600);

    const struct {
        std::string path;
        bool found;
    } cases[] = {{"", false},
                 {(dir / "a.wav").string(), true},
                 {(dir / "link.wav").string(), true},
                 {(dir / "missing.wav").string(), false},
                 {(dir / "folder.wav").string(), false},
                 {(dir / ".hidden.wav").string(), false},
                 {(dir / "dangling.wav").string(), false},
                 {(dir / "pipe.wav").string(), false},
                 {(dir / "a.wav").string() + "/", false},
                 {(dir / "a.wav").string() + std::string("\0.mid", 5), false},
                 {"/dev/null", false}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::findsOrdinaryFile(c.path), c.found) << c.path;
    fs::remove_all(dir);
}
