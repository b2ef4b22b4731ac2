#pragma once
// The voice's own settings (speed, pitch, volume, variant), kept in a small INI file of the
// speech engine's beside the settings file, apart from the settings file's fixed layout.
#include "platform/EspeakVoice.h"

#include <string>

namespace platform {

/// "<exe name>-voice.ini" in the folder the settings file lives in.
std::string voiceSettingsFile();

/// The values stored in the file, each brought into its range; defaults for what it lacks.
VoiceParams loadVoiceParams(const std::string& path);

/// Writes the values; false when the file could not be written.
bool saveVoiceParams(const std::string& path, const VoiceParams& params);

} // namespace platform
