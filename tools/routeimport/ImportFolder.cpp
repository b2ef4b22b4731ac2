#include "tools/routeimport/ImportFolder.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/FileStore.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsPlace.h"

#include <filesystem>

namespace routeimport {
namespace {
// As the board: no layout of its texts comes near this.
constexpr size_t kMaxSettingsBytes = 1 << 20;
} // namespace

std::string boardFareFolder()
{
    const std::string path = settingsFileToRead(kBoardProgram);
    if (path.empty())
        return {};
    try {
        return decodeSettings(platform::readFileHead(path, kMaxSettingsBytes)).Option.Folder.FareFolder;
    } catch (const platform::AppError&) {
        // A settings file the board cannot read either offers no folder.
        return {};
    }
}

std::string defaultImportFolder(const std::string& fareFolder, const std::string& currentFolder,
                                const std::string& home, const std::function<bool(const std::string&)>& isFolder)
{
    if (!fareFolder.empty()) {
        std::filesystem::path p(fareFolder);
        if (p.is_relative() && !currentFolder.empty())
            p = std::filesystem::path(currentFolder) / p;
        std::string folder = p.lexically_normal().string();
        if (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (p.is_absolute() && isFolder(folder))
            return folder;
    }
    if (!home.empty() && isFolder(home))
        return home;
    return currentFolder;
}

std::string defaultImportFolder()
{
    std::error_code ec;
    const std::string current = std::filesystem::current_path(ec).string();
    return defaultImportFolder(boardFareFolder(), ec ? std::string() : current, platform::userHome(),
                               [](const std::string& f) {
                                   std::error_code e;
                                   return std::filesystem::is_directory(f, e);
                               });
}

} // namespace routeimport
