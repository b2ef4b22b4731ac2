#pragma once
// The settings' texts that Shift-JIS cannot hold (a folder named "Müller", a wave dash), kept
// exactly in a small UTF-8 file of our own beside the settings file, whose layout stays as it
// is. An entry counts only while the settings file still holds that text's Shift-JIS form, so
// a settings file written since by another copy of the program reads as it is.
#include "settings/SettingsRecords.h"

#include <string>
#include <string_view>

/// The side file of the settings file at `settingsFile`: "<name>-paths.txt" beside it.
std::string exactTextsFile(const std::string& settingsFile);

/// Whether the settings file keeps `utf8` as it is (its Shift-JIS form reads back the same).
bool keptByShiftJis(std::string_view utf8);

/// The side file's bytes for the records' texts that Shift-JIS cannot hold; empty when every
/// text can be kept in the settings file itself.
std::string encodeExactTexts(const SettingsData& d);

/// Puts back the exact texts of a side file into records read from the settings file: each
/// where the record's text is the Shift-JIS reading of the exact one. Lines it does not know
/// are passed over.
void restoreExactTexts(SettingsData& d, std::string_view sideFile);
