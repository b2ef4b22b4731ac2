#pragma once
// A synthesised voice on its way to the mixer: the synthesiser's thread pushes 22050 Hz mono
// samples, which leave as the mixer's 44.1 kHz stereo frames when the audio thread pulls them.
// The two sides share a ring of frames and never lock each other.
#include "platform/PcmStream.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class VoiceStream final : public PcmStream {
public:
    /// The synthesiser's sample rate; the mixer's is twice as high.
    static constexpr int kSourceRate = 22050;

    /// capacityFrames (rounded up to a power of two) is how far the synthesiser may run ahead
    /// of the mixer.
    explicit VoiceStream(std::size_t capacityFrames = std::size_t{1} << 16);

    /// Producer: appends samples, each becoming two frames (the first one interpolated);
    /// waits while the ring is full. The silence before the first sound is dropped, so that
    /// the voice starts as soon as it can. False as soon as the stream is cancelled.
    bool push(const int16_t* samples, std::size_t count);
    /// Producer: no more samples will come.
    void finish();
    /// Any thread: the producer stops at its next push and the mixer finds the stream finished.
    void cancel();
    bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }
    /// Frames pushed so far.
    std::size_t framesPushed() const { return write_.load(std::memory_order_acquire); }

    std::size_t pull(int16_t* out, std::size_t frames) override;
    bool finished() const override;

private:
    void put(int16_t sample);

    std::vector<int16_t> ring_; // interleaved stereo
    std::size_t mask_ = 0;
    std::atomic<std::size_t> write_{0};
    std::atomic<std::size_t> read_{0};
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    int16_t previous_ = 0;  // producer's last sample, for the interpolated frame
    bool sounding_ = false; // producer: the first non-silent sample has come
};

} // namespace platform
