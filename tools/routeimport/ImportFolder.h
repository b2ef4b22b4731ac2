#pragma once
// Which folder the import writes into unless the user chooses another: the board's fare folder
// from its settings file, read (never written) as the board reads it; and whether the board
// will find the announcements written there.
#include <functional>
#include <string>

namespace routeimport {

/// The board program whose settings are read; installed beside this tool.
inline constexpr const char* kBoardProgram = "TVN-30";

/// The board's data folders as its settings file names them (settingsFileToRead for the board);
/// empty when there is no file, it cannot be read, or it names none.
struct BoardFolders {
    std::string fare; ///< the fare files' ("<number>.hy3")
    std::string tape; ///< the announcement files' ("<number>tp.csv") and the readings' ("yomi.csv")
};
BoardFolders boardFolders();

/// A folder as a full path without a trailing separator, a relative one taken from
/// `currentFolder` (as the board takes it from its own); empty when it cannot be made one.
std::string absoluteFolder(const std::string& folder, const std::string& currentFolder);

/// The folder to offer: the fare folder when it names an existing folder, else the home folder,
/// else the current one.
std::string defaultImportFolder(const std::string& fareFolder, const std::string& currentFolder,
                                const std::string& home, const std::function<bool(const std::string&)>& isFolder);

/// The same for this run: the board's fare folder, the process's current folder and $HOME.
std::string defaultImportFolder(const BoardFolders& board);

/// What to tell a user who imported into `written` while the board reads its announcements and
/// readings from another folder; empty when it reads them there (or names no folder for them).
std::string tapeFolderNote(const std::string& written, const std::string& tapeFolder, const std::string& currentFolder);

/// The process's current folder; empty when it has none.
std::string currentFolder();

} // namespace routeimport
