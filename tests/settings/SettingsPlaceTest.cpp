// Where the settings file lies: beside the executable when its folder can be written, else in
// the user's configuration folder; and which of the two a load reads.
#include "platform/files/ExePath.h"
#include "platform/files/FileStore.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "settings/SettingsPlace.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

using testing_support::ScopedEnv;
using testing_support::TempDir;

namespace {

class SettingsPlace : public ::testing::Test {
protected:
    SettingsPlace() { std::filesystem::create_directory(dir.file("bin")); }

    TempDir dir;
    platform::Override<std::string> exe{platform::services().exePath, dir.file("bin/TVN-30")};
    ScopedEnv xdg{"XDG_CONFIG_HOME", dir.file("config").c_str()};
    const std::string beside = dir.file("bin/TVN-30.in4");
    const std::string user = dir.file("config/TVN-30/TVN-30.in4");
};

} // namespace

TEST(SettingsPaths, AreNamedAfterTheExecutable)
{
    EXPECT_EQ(settingsFileBeside("/opt/board", "TVN-30"), "/opt/board/TVN-30.in4");
    EXPECT_EQ(settingsFileBeside("/opt/board/", "TVN-30"), "/opt/board/TVN-30.in4");
    EXPECT_EQ(settingsFileBeside("/", "TVN-31"), "/TVN-31.in4"); // the root gives one separator
    EXPECT_EQ(userSettingsFile("/home/u/.config", "TVN-30"), "/home/u/.config/TVN-30/TVN-30.in4");
    EXPECT_EQ(userSettingsFile("/home/u/.config/", "TVN-30"), "/home/u/.config/TVN-30/TVN-30.in4");
    EXPECT_EQ(userSettingsFile("", "TVN-30"), "");
}

TEST(SettingsPaths, TheUserFolderComesFromTheEnvironment)
{
    struct Case { const char* xdg; const char* home; const char* expected; };
    const Case cases[] = {
        {"/x/conf", "/home/u", "/x/conf"},
        {"relative/conf", "/home/u", "/home/u/.config"}, // only an absolute one counts
        {"", "/home/u", "/home/u/.config"},
        {nullptr, "/home/u", "/home/u/.config"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(platform::userConfigHome(), c.expected) << (c.xdg ? c.xdg : "(none)");
    }
}

TEST_F(SettingsPlace, AWritableFolderKeepsTheFileBesideTheExecutable)
{
    EXPECT_EQ(settingsFileToWrite(), beside);
    EXPECT_EQ(settingsFileToRead(), ""); // a first run
    std::filesystem::create_directories(dir.file("config/TVN-30"));
    dir.write("config/TVN-30/TVN-30.in4", "u");
    EXPECT_EQ(settingsFileToRead(), user);
    dir.write("bin/TVN-30.in4", "b");
    EXPECT_EQ(settingsFileToRead(), beside); // the file beside comes first
}

TEST_F(SettingsPlace, AFolderThatCannotBeWrittenSendsTheFileToTheUsersFolder)
{
    // Permissions do not stop root: a file stands where the executable's folder should be.
    const std::string notAFolder = dir.write("installed", "");
    {
        const platform::Override installed(platform::services().exePath, notAFolder + "/TVN-30");
        EXPECT_FALSE(platform::folderWritable(notAFolder));
        EXPECT_EQ(settingsFileToWrite(), user);
    }

    // A folder the system refuses to write: a file shipped beside it is read until the user's
    // own file exists, which then comes first, as saves go there.
    struct ReadOnlyBin : platform::FileCalls {
        std::string bin;
        int access(const char* path, int mode) override
        {
            if (path == bin) {
                errno = EACCES;
                return -1;
            }
            return FileCalls::access(path, mode);
        }
    } calls;
    calls.bin = dir.file("bin");
    const platform::Override readOnly(platform::services().fileCalls, &calls);
    EXPECT_EQ(settingsFileToWrite(), user);
    EXPECT_EQ(settingsFileToRead(), "");
    dir.write("bin/TVN-30.in4", "b");
    EXPECT_EQ(settingsFileToRead(), beside);
    std::filesystem::create_directories(dir.file("config/TVN-30"));
    dir.write("config/TVN-30/TVN-30.in4", "u");
    EXPECT_EQ(settingsFileToRead(), user);
}
