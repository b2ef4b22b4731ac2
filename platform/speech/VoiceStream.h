#pragma once
// A synthesised voice on its way to the mixer: the synthesiser's thread pushes 22050 Hz mono
// samples, which leave as the mixer's 44.1 kHz stereo frames when the audio thread pulls them.
// The two sides share a ring of frames; the audio thread never locks or waits.
#include "platform/runtime/PcmStream.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class VoiceStream final : public PcmStream {
public:
    /// The synthesiser's sample rate; the mixer's is twice as high.
    static constexpr int kSourceRate = 22050;
    /// How long the producer waits for a pull before it takes the stream for unheard.
    static constexpr std::chrono::milliseconds kUnpulledLimit{5000};

    /// capacityFrames (rounded up to a power of two) is how far the synthesiser may run ahead
    /// of the mixer.
    explicit VoiceStream(std::size_t capacityFrames = std::size_t{1} << 16,
                         std::chrono::milliseconds unpulledLimit = kUnpulledLimit);

    /// Producer: appends samples, each becoming two frames (the first one interpolated). When
    /// the ring is full it sleeps until about a quarter of it has been played; when nothing
    /// has been pulled for unpulledLimit it cancels the stream. The silence before the first
    /// sound is dropped, so that the voice starts as soon as it can. False as soon as the
    /// stream is cancelled.
    bool push(const int16_t* samples, std::size_t count);
    /// Producer: no more samples will come.
    void finish();
    /// Any thread but the audio thread: the producer stops at once, even while it waits, and
    /// the mixer finds the stream finished.
    void cancel();
    bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }
    /// Frames pushed so far.
    std::size_t framesPushed() const { return write_.load(std::memory_order_acquire); }
    /// How many times the producer has slept waiting for room.
    std::size_t producerWaits() const { return waits_.load(std::memory_order_relaxed); }

    std::size_t pull(int16_t* out, std::size_t frames) override;
    bool finished() const override;

private:
    std::size_t room() const;
    bool waitForRoom();
    void put(int16_t sample);

    std::vector<int16_t> ring_; // interleaved stereo
    std::size_t mask_ = 0;
    std::chrono::milliseconds unpulledLimit_;
    std::atomic<std::size_t> write_{0};
    std::atomic<std::size_t> read_{0};
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> waits_{0};
    std::mutex sleepLock_; // producer and cancel only
    std::condition_variable cancelledCv_;
    int16_t previous_ = 0;  // producer's last sample, for the interpolated frame
    bool sounding_ = false; // producer: the first non-silent sample has come
};

} // namespace platform
