#pragma once
// Wave and MP3 files (and whatever else the sound-file library reads) decoded to a clip.
#include "platform/runtime/SoundClip.h"

#include <optional>
#include <string>

namespace platform {

/// Decodes the whole file and converts it to the mixer's format; nullopt when the file cannot be
/// read as sound.
std::optional<SoundClip> decodeSoundFile(const std::string& path);

} // namespace platform
