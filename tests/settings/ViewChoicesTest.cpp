// The view choices' own file: what it keeps, and what it makes of a file it did not write.
#include "platform/files/ExePath.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "settings/ViewChoices.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(ViewChoices, WhatIsWrittenReadsBack)
{
    for (const ViewChoices c : {ViewChoices{}, ViewChoices{4, true, 60}, ViewChoices{2, false, 5}}) {
        const ViewChoices back = parseViewChoices(formatViewChoices(c));
        EXPECT_EQ(back.zoom, c.zoom);
        EXPECT_EQ(back.fullScreen, c.fullScreen);
        EXPECT_EQ(back.autoRunIntervalSeconds, c.autoRunIntervalSeconds);
    }
}

TEST(ViewChoices, AFileFromElsewhereLoadsWhatItCanAndDefaultsTheRest)
{
    struct Case {
        const char* text;
        int zoom;
        bool full;
        int interval;
    } cases[] = {
        {"", 1, false, 10},
        {"zoom=3\r\nfullscreen=1\r\nautorun-interval=30\r\n", 3, true, 30}, // CR LF lines
        {"  zoom = 2  \n# zoom=4\nunknown=9\n", 2, false, 10},              // spaces, a comment, a stranger
        {"zoom=5\nfullscreen=2\nautorun-interval=7\n", 1, false, 10},       // out of range, not offered
        {"zoom=x\nzoom=\nzoom=2abc\n=3\nzoom\n", 1, false, 10},             // not numbers, no name, no value
        {"zoom=99999999999999999999\n", 1, false, 10},                     // too large to read
        {"zoom=2\nzoom=4\n", 4, false, 10},                                // the last one counts
    };
    for (const Case& c : cases) {
        const ViewChoices v = parseViewChoices(c.text);
        EXPECT_EQ(v.zoom, c.zoom) << c.text;
        EXPECT_EQ(v.fullScreen, c.full) << c.text;
        EXPECT_EQ(v.autoRunIntervalSeconds, c.interval) << c.text;
    }
}

TEST(ViewChoices, KeptBesideTheSettingsFileAndTheSettingsFileUntouched)
{
    testing_support::TempDir dir;
    platform::Override<std::string> exe{platform::services().exePath, dir.path() + "/TVN-30"};
    EXPECT_EQ(viewChoicesFile(), dir.path() + "/TVN-30-view.ini");
    EXPECT_EQ(loadViewChoices().zoom, 1); // without a file: the board at its own size
    ASSERT_TRUE(saveViewChoices({3, true, 20}));
    const ViewChoices back = loadViewChoices();
    EXPECT_EQ(back.zoom, 3);
    EXPECT_TRUE(back.fullScreen);
    EXPECT_EQ(back.autoRunIntervalSeconds, 20);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/TVN-30.in4"));
}

TEST(ViewChoices, AFileThatCannotBeWrittenIsReported)
{
    testing_support::TempDir dir;
    platform::Override<std::string> exe{platform::services().exePath, dir.path() + "/TVN-30"};
    ASSERT_TRUE(saveViewChoices({2, false, 10}));
    // A folder where the new file would be made is no file to rename over.
    std::filesystem::remove(dir.path() + "/TVN-30-view.ini");
    std::filesystem::create_directory(dir.path() + "/TVN-30-view.ini");
    EXPECT_FALSE(saveViewChoices({4, false, 10}));
    EXPECT_EQ(loadViewChoices().zoom, 1);
}

TEST(ViewChoices, APipeADeviceOrAFolderInItsPlaceIsNeverWaitedOn)
{
    testing_support::TempDir dir;
    platform::Override<std::string> exe{platform::services().exePath, dir.path() + "/TVN-30"};
    // A pipe no one writes to would hold the start-up for ever in its open().
    ASSERT_EQ(::mkfifo((dir.path() + "/TVN-30-view.ini").c_str(), 0600), 0);
    EXPECT_EQ(loadViewChoices().zoom, 1);
    std::filesystem::remove(dir.path() + "/TVN-30-view.ini");
    std::filesystem::create_symlink("/dev/zero", dir.path() + "/TVN-30-view.ini");
    EXPECT_EQ(loadViewChoices().zoom, 1);
    std::filesystem::remove(dir.path() + "/TVN-30-view.ini");
    std::filesystem::create_directory(dir.path() + "/TVN-30-view.ini");
    EXPECT_EQ(loadViewChoices().autoRunIntervalSeconds, 10);
}
