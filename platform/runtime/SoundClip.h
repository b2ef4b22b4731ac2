#pragma once
// A decoded sound in the mixer's own format: interleaved signed 16-bit stereo at 44.1 kHz.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;
/// Longest sound kept; the rest of a longer file is not played (bounds memory and decode time).
constexpr std::size_t kMaxClipFrames = std::size_t{600} * kMixRate;

struct SoundClip {
    std::vector<int16_t> samples;
    /// Frames up to the sound's own end; a synthesiser's release tail may follow it in samples.
    std::size_t endFrame = 0;

    /// Frames held, the tail included.
    std::size_t frames() const { return samples.size() / kMixChannels; }
};

} // namespace platform
