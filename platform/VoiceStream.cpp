/*
 * Carries a voice from one producer thread to the audio thread through a ring of stereo frames.
 * write_ and read_ count frames without wrapping and are masked only to index the ring, so their
 * difference is the number of frames waiting. Each side stores only its own counter, with release
 * order, after it has touched the samples.
 */
#include "platform/VoiceStream.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

VoiceStream::VoiceStream(std::size_t capacityFrames)
{
    // 5000 frames give a capacity of 8192 and a mask of 8191.
    std::size_t cap = 1;
    while (cap < capacityFrames)
        cap <<= 1;
    ring_.assign(cap * 2, 0);
    mask_ = cap - 1;
}

void VoiceStream::put(int16_t sample)
{
    const std::size_t w = write_.load(std::memory_order_relaxed);
    // The producer waits for room; a few milliseconds is far less than the ring holds.
    while (w - read_.load(std::memory_order_acquire) > mask_) {
        // Without this test a producer facing a full ring would wait for ever once the mixer stops
        // pulling.
        if (cancelled())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::size_t at = (w & mask_) * 2;
    ring_[at] = sample;
    ring_[at + 1] = sample;
    write_.store(w + 1, std::memory_order_release);
}

bool VoiceStream::push(const int16_t* samples, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (cancelled())
            return false;
        const int16_t s = samples[i];
        // Stays true from the first non-zero sample on, so later pauses are kept.
        sounding_ = sounding_ || s != 0;
        if (!sounding_)
            continue;
        // After 100, a sample of 200 goes out as the frames 150 and 200.
        put(static_cast<int16_t>((previous_ + s) / 2));
        put(s);
        previous_ = s;
    }
    return !cancelled();
}

void VoiceStream::finish() { done_.store(true, std::memory_order_release); }

void VoiceStream::cancel() { cancelled_.store(true, std::memory_order_release); }

std::size_t VoiceStream::pull(int16_t* out, std::size_t frames)
{
    if (cancelled())
        return 0;
    const std::size_t r = read_.load(std::memory_order_relaxed);
    const std::size_t n = std::min(frames, write_.load(std::memory_order_acquire) - r);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t at = ((r + k) & mask_) * 2;
        out[2 * k] = ring_[at];
        out[2 * k + 1] = ring_[at + 1];
    }
    // Only now may the producer overwrite the slots just copied.
    read_.store(r + n, std::memory_order_release);
    return n;
}

bool VoiceStream::finished() const
{
    if (cancelled())
        return true;
    // done_ first: once it is set, every frame it covers is already counted in write_.
    const bool done = done_.load(std::memory_order_acquire);
    return done && read_.load(std::memory_order_acquire) == write_.load(std::memory_order_acquire);
}

} // namespace platform
