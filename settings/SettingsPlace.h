#pragma once
// Where the settings file lies. It is named after the executable and lies beside it, so a
// program run from its build or unpacked folder keeps its settings with it; a program whose
// folder cannot be written (installed for the whole system) keeps them in the user's
// configuration folder, in a folder named after the executable.
#include <string>

/// The folder, a "/" unless it ends with one, the base name and ".in4".
std::string settingsFileBeside(const std::string& exeFolder, const std::string& baseName);
/// <config>/<base>/<base>.in4; empty when there is no configuration folder.
std::string userSettingsFile(const std::string& configHome, const std::string& baseName);

/// The file a load reads, empty when there is none: the file beside the executable, else the
/// user's one. When the executable's folder cannot be written, saves go to the user's file,
/// so that one, where it exists, comes first.
std::string settingsFileToRead();
/// The same for another program installed beside the running one, by its base name (a tool
/// that reads the board's settings).
std::string settingsFileToRead(const std::string& baseName);
/// The file a save writes: beside the executable when its folder can be written, else the
/// user's one (empty when there is no configuration folder either).
std::string settingsFileToWrite();
