#pragma once
// Sound that is made while it plays (a speech synthesiser's output, a sequencer rendered ahead
// in pieces): the mixer pulls its frames as it mixes instead of holding a whole decoded clip.
#include <cstddef>
#include <cstdint>

namespace platform {

class PcmStream {
public:
    virtual ~PcmStream() = default;
    /// Writes up to `frames` frames of interleaved signed 16-bit stereo at kMixRate into out and
    /// returns how many it wrote. Runs on the audio thread: returns at once, with fewer frames
    /// (even none) when the producer has not made them yet.
    virtual std::size_t pull(int16_t* out, std::size_t frames) = 0;
    /// Whether every frame has been pulled and no more will come. Asked from other threads while
    /// pull runs, so it reads shared state safely.
    virtual bool finished() const = 0;
};

} // namespace platform
