#pragma once
// The settings file's bytes: fixed-layout records one after the other, no header, all
// little-endian, texts as a 16-bit Shift-JIS byte count and the bytes.
#include "settings/SettingsRecords.h"

#include <string>
#include <string_view>

/// The number of digit-format entries the file carries.
inline constexpr int16_t kFormatCount = 30;

/// The file's bytes for the records; throws AppError (overflow) for a text of more than
/// 32767 Shift-JIS bytes.
std::string encodeSettings(const SettingsData& data);

/// The records a file's bytes hold. The whole layout must be there: a file that ends early or
/// holds a negative text count throws AppError (a read past the end). The stored entry count
/// is read and ignored, bytes after the last entry are ignored, and text bytes that form no
/// Shift-JIS character decode as the converter decodes them everywhere.
SettingsData decodeSettings(std::string_view bytes);
