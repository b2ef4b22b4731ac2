#pragma once
// Which folder the import writes into unless the user chooses another: the board's fare folder
// from its settings file, read (never written) as the board reads it.
#include <functional>
#include <string>

namespace routeimport {

/// The board program whose settings are read; installed beside this tool.
inline constexpr const char* kBoardProgram = "TVN-30";

/// The fare folder of the board's settings file (settingsFileToRead for the board); empty when
/// there is no file, it cannot be read, or it names no fare folder.
std::string boardFareFolder();

/// The folder to offer: the fare folder when it names an existing folder (a relative one is
/// taken from `currentFolder`, as the board takes it from its own), else the home folder,
/// else the current one.
std::string defaultImportFolder(const std::string& fareFolder, const std::string& currentFolder,
                                const std::string& home, const std::function<bool(const std::string&)>& isFolder);

/// The same for this run: the board's settings, the process's current folder and $HOME.
std::string defaultImportFolder();

} // namespace routeimport
