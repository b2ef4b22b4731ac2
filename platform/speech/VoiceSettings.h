#pragma once
// The voice's own settings (speed, pitch, volume, variant), kept in a small INI file of the
// speech engine's beside the settings file, apart from the settings file's fixed layout.
#include "platform/speech/EspeakVoice.h"

#include <string>

namespace platform {

/// The values stored in the file, each brought into its range; defaults for what it lacks (all
/// of them for an empty path).
VoiceParams loadVoiceParams(const std::string& path);

/// Writes the values, making the file's folder first; false when the file could not be
/// written (or the path is empty).
bool saveVoiceParams(const std::string& path, const VoiceParams& params);

} // namespace platform
