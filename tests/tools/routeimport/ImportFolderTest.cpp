// The folder the import offers: the board's fare folder from its settings file, else home.
#include "tools/routeimport/ImportFolder.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "settings/SettingsCodec.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using testing_support::ScopedEnv;
using testing_support::TempDir;

TEST(ImportFolder, TheFareFolderWhenItIsThereElseHome)
{
    const std::set<std::string> folders = {"/data/fares", "/home/u", "/run/board/fares", "/"};
    const auto isFolder = [&](const std::string& f) { return folders.count(f) > 0; };
    struct Case {
        const char* fare;
        const char* current;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/fares", "/run", "/home/u", "/data/fares"},
        {"/data/fares/", "/run", "/home/u", "/data/fares"},
        {"/data/./x/../fares", "/run", "/home/u", "/data/fares"},
        {"fares", "/run/board", "/home/u", "/run/board/fares"}, // relative: from where both are started
        {"/gone", "/run", "/home/u", "/home/u"},
        {"", "/run", "/home/u", "/home/u"},
        {"fares", "", "/home/u", "/home/u"},
        {"", "/run", "", "/run"},
        {"", "/run", "/home/gone", "/run"},
        {"/", "/run", "/home/u", "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(routeimport::defaultImportFolder(c.fare, c.current, c.home, isFolder), c.expected)
            << c.fare << " | " << c.current << " | " << c.home;
}

TEST(ImportFolder, TheFoldersAreReadFromTheBoardsSettingsBesideTheTool)
{
    TempDir dir;
    std::filesystem::create_directory(dir.file("bin"));
    const platform::Override exe(platform::services().exePath, dir.file("bin/tvn-import"));
    const ScopedEnv xdg("XDG_CONFIG_HOME", dir.file("config").c_str());
    EXPECT_EQ(routeimport::boardFolders().fare, ""); // without a settings file the board names no folder

    SettingsData d;
    d.Option.Folder.FareFolder = "/home/運転士/運賃データ";
    d.Option.Folder.TapeFolder = "/home/運転士/放送";
    const std::string bytes = encodeSettings(d);
    // The board's own file in the user's folder, then the one beside it, which comes first.
    std::filesystem::create_directories(dir.file("config/TVN-30"));
    dir.write("config/TVN-30/TVN-30.in4", bytes);
    EXPECT_EQ(routeimport::boardFolders().fare, "/home/運転士/運賃データ");
    EXPECT_EQ(routeimport::boardFolders().tape, "/home/運転士/放送");
    d.Option.Folder.FareFolder = "/srv/fares";
    dir.write("bin/TVN-30.in4", encodeSettings(d));
    EXPECT_EQ(routeimport::boardFolders().fare, "/srv/fares");
    // A file named after the tool itself is no board's settings.
    std::filesystem::remove(dir.file("bin/TVN-30.in4"));
    std::filesystem::remove(dir.file("config/TVN-30/TVN-30.in4"));
    dir.write("bin/tvn-import.in4", bytes);
    EXPECT_EQ(routeimport::boardFolders().fare, "");

    // A file the board could not read either offers nothing, and is left as it was.
    const std::string cut = bytes.substr(0, 40);
    dir.write("bin/TVN-30.in4", cut);
    EXPECT_EQ(routeimport::boardFolders().fare, "");
    EXPECT_EQ(std::filesystem::file_size(dir.file("bin/TVN-30.in4")), cut.size());
}

TEST(ImportFolder, AUserIsToldWhenTheBoardReadsAnnouncementsFromAnotherFolder)
{
    struct Case {
        const char* written;
        const char* tape;
        const char* current;
        bool told;
    };
    const Case cases[] = {
        {"/data/fares", "", "/run", false}, // no folder named: nothing to say
        {"/data/fares", "/data/fares/", "/run", false},
        {"/run/fares", "fares", "/run", false},
        {"/data/fares", "/data/tapes", "/run", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(routeimport::tapeFolderNote(c.written, c.tape, c.current).empty(), !c.told) << c.tape;
    EXPECT_EQ(routeimport::tapeFolderNote("/data/fares/", "tapes", "/run"),
              "TVN-30 の設定では、放送用データ（〜tp.csv）と読み（yomi.csv）は /run/tapes から読みます。"
              "書き込んだ案内と読みを使うには、そのフォルダーに取り込み直すか、設定の放送用データのフォルダーを "
              "/data/fares にしてください。\n");
}
