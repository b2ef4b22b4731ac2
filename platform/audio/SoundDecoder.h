#pragma once
// Wave files (and whatever else the sound-file library reads) and MP3 files, decoded to the
// mixer's format in pieces as they play, on a thread of the decoder's own: however long the
// file, only a few seconds of it are held at a time.
#include "platform/audio/GrowingClip.h"
#include "platform/runtime/SoundClip.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// The lowest and highest sample rates read as sound: below 4 kHz no sound card plays, and a
/// broken file that declares 1 Hz would last for hours.
inline constexpr int kMinSourceRate = 4000;
inline constexpr int kMaxSourceRate = 384000;

class SoundFileDecoder {
public:
    /// How far decoding runs ahead of the player.
    static constexpr std::size_t kAheadFrames = 2 * static_cast<std::size_t>(kMixRate);

    SoundFileDecoder();
    ~SoundFileDecoder();
    SoundFileDecoder(const SoundFileDecoder&) = delete;
    SoundFileDecoder& operator=(const SoundFileDecoder&) = delete;

    /// Opens the file and returns once its first frames are decoded; decoding goes on ahead of
    /// what the reader has consumed (GrowingClip::consumed), at most kAheadFrames, up to the
    /// file's end or kMaxClipFrames. nullptr when the file cannot be read as sound. Cancelling
    /// the clip stops its decoding.
    std::shared_ptr<GrowingClip> start(const std::string& path);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

/// The whole file decoded at once, as the decoder decodes it; nullopt when it cannot be read as
/// sound.
std::optional<SoundClip> decodeSoundFile(const std::string& path);

} // namespace platform
