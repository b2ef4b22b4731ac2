/*
 * Works out the settings file's path from the executable's folder and name, the user's
 * configuration folder and whether the executable's folder can be written. Reading and writing
 * each gather these afresh, so they can choose differently if that folder's access changes in
 * between.
 */
#include "settings/SettingsPlace.h"

#include "platform/files/ExePath.h"
#include "platform/files/FileStore.h"

namespace {

struct Places {
    std::string beside, user;
    bool besideWritable;
};

Places places(const std::string& base = platform::exeBaseName())
{
    const std::string folder = platform::exeFolder();
    return {settingsFileBeside(folder, base), userSettingsFile(platform::userConfigHome(), base),
            platform::folderWritable(folder)};
}

} // namespace

std::string settingsFileBeside(const std::string& exeFolder, const std::string& baseName)
{
    std::string path = exeFolder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + baseName + ".in4";
}

std::string userSettingsFile(const std::string& configHome, const std::string& baseName)
{
    if (configHome.empty())
        return {};
    std::string folder = configHome;
    if (folder.back() != '/')
        folder += '/';
    return settingsFileBeside(folder + baseName, baseName);
}

std::string settingsFileToRead() { return settingsFileToRead(platform::exeBaseName()); }

std::string settingsFileToRead(const std::string& baseName)
{
    const Places p = places(baseName);
    // Both arms are members of `p`, so the reference binds without a copy and the address test
    // below can tell which was taken. With no user path, the file beside the executable comes
    // first even in a read-only folder.
    const std::string& first = p.besideWritable || p.user.empty() ? p.beside : p.user;
    const std::string& second = &first == &p.beside ? p.user : p.beside;
    if (platform::pathExists(first))
        return first;
    if (platform::pathExists(second))
        return second;
    return {};
}

std::string settingsFileToWrite()
{
    const Places p = places();
    return p.besideWritable ? p.beside : p.user;
}
