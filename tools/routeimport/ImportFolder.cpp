/*
 * Works out which folder the import should offer and whether the board will look for announcements
 * there. The folders in the board's settings go through absoluteFolder(), which gives them one
 * spelling, so that they can be tested on disk or compared as text. The longer
 * defaultImportFolder() takes its surroundings as arguments; the short one fills in those of this
 * process.
 */
#include "tools/routeimport/ImportFolder.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/files/FileStore.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsPlace.h"

#include <filesystem>

namespace routeimport {
namespace {
// As the board: no layout of its texts comes near this.
constexpr size_t kMaxSettingsBytes = 1 << 20;
} // namespace

BoardFolders boardFolders()
{
    const std::string path = settingsFileToRead(kBoardProgram);
    if (path.empty())
        return {};
    try {
        const FolderInfo f = decodeSettings(platform::readFileHead(path, kMaxSettingsBytes)).Option.Folder;
        return {f.FareFolder, f.TapeFolder};
    } catch (const platform::AppError&) {
        // A settings file the board cannot read either offers no folder.
        return {};
    }
}

std::string absoluteFolder(const std::string& folder, const std::string& currentFolder)
{
    if (folder.empty())
        return {};
    // With "../fares/" and the current folder "/home/u/board", the joined path normalises to
    // "/home/u/fares/", and the last separator is then dropped. The root "/" keeps its own, being
    // one character long.
    std::filesystem::path p(folder);
    if (p.is_relative()) {
        if (currentFolder.empty())
            return {};
        p = std::filesystem::path(currentFolder) / p;
    }
    std::string out = p.lexically_normal().string();
    if (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

std::string defaultImportFolder(const std::string& fareFolder, const std::string& currentFolder,
                                const std::string& home, const std::function<bool(const std::string&)>& isFolder)
{
    const std::string fare = absoluteFolder(fareFolder, currentFolder);
    if (!fare.empty() && isFolder(fare))
        return fare;
    if (!home.empty() && isFolder(home))
        return home;
    return currentFolder;
}

std::string defaultImportFolder(const BoardFolders& board)
{
    // The error_code overload makes a folder that cannot be examined count as absent instead of
    // throwing.
    return defaultImportFolder(board.fare, currentFolder(), platform::userHome(), [](const std::string& f) {
        std::error_code e;
        return std::filesystem::is_directory(f, e);
    });
}

std::string tapeFolderNote(const std::string& written, const std::string& tapeFolder, const std::string& currentFolder)
{
    // Both sides take the same route through absoluteFolder(), so "/data/tape/" and "/data/tape"
    // compare equal. The comparison is of text alone and does not ask the disk.
    const std::string tape = absoluteFolder(tapeFolder, currentFolder);
    const std::string here = absoluteFolder(written, currentFolder);
    if (tape.empty() || tape == here)
        return {};
    return "TVN-30 の設定では、放送用データ（〜tp.csv）と読み（yomi.csv）は " + tape
           + " から読みます。書き込んだ案内と読みを使うには、そのフォルダーに取り込み直すか、設定の放送用データの"
             "フォルダーを "
           + here + " にしてください。\n";
}

std::string currentFolder()
{
    std::error_code ec;
    const std::string current = std::filesystem::current_path(ec).string();
    return ec ? std::string() : current;
}

} // namespace routeimport
