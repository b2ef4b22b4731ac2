/*
 * Checks two file lookups against real folders built in the system's temporary directory: one
 * answers yes or no for a path, the other returns the path with the case of its file name
 * corrected. Each test fills a folder of its own, named with the process ID so that simultaneous
 * runs stay apart, and goes through a table of paths. Where there is no single match, the second
 * lookup hands back the path as asked, so its result alone does not prove that a file exists.
 */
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
    // gone.wav is never made, so the link itself exists but leads nowhere.
    fs::create_symlink(dir / "gone.wav", dir / "dangling.wav");
    ::mkfifo((dir / "pipe.wav").c_str(), 0600);

    // In the row with the NUL, a C call would stop reading at a.wav, which exists, so the no has
    // to come from looking at the whole string.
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
    // EXPECT lets the loop go on after a mismatch, so the folder is still removed.
    for (const auto& c : cases)
        EXPECT_EQ(platform::findsOrdinaryFile(c.path), c.found) << c.path;
    fs::remove_all(dir);
}

TEST(FileLookup, ADataFileIsFoundWhateverTheCaseOfItsName)
{
    const fs::path dir = fs::temp_directory_path() / ("tvn-case-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Fares");
    // 7.hy3 beside 7.HY3 needs a file system that tells case apart. 12tp.CSV.bak must not match
    // 12tp.csv, as only case may differ.
    for (const char* name : {"12Tp.csv", "12.HY3", "12tp.CSV.bak", "7.hy3", "7.HY3", "8.Hy3", "8.hY3", "Yomi.csv"})
        std::ofstream(dir / name) << "x";
    std::ofstream(dir / "Fares" / "5.HY3") << "x";
    fs::create_directories(dir / "6.HY3");
    const std::string d = dir.string() + "/";
    const struct {
        std::string asked, found;
    } cases[] = {
        {d + "12tp.csv", d + "12Tp.csv"},       // the one file whose name differs in case
        {d + "12.hy3", d + "12.HY3"},
        {d + "yomi.csv", d + "Yomi.csv"},
        {d + "7.hy3", d + "7.hy3"},             // the exact name comes first
        {d + "8.hy3", d + "8.hy3"},             // two that differ in case: neither, so missing
        {d + "9.hy3", d + "9.hy3"},             // none
        {d + "6.hy3", d + "6.hy3"},             // a folder is no file
        {d + "fares/5.hy3", d + "fares/5.hy3"}, // only the file's name is folded, not its folder's
        {d + "Fares/5.hy3", d + "Fares/5.HY3"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::findFoldingCase(c.asked), c.found) << c.asked;
    fs::remove_all(dir);
}
