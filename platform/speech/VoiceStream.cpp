#include "platform/speech/VoiceStream.h"

#include "platform/runtime/SoundClip.h"

#include <algorithm>

namespace platform {

VoiceStream::VoiceStream(std::size_t capacityFrames, std::chrono::milliseconds unpulledLimit)
    : unpulledLimit_(unpulledLimit)
{
    std::size_t cap = 1;
    while (cap < capacityFrames)
        cap <<= 1;
    ring_.assign(cap * 2, 0);
    mask_ = cap - 1;
}

std::size_t VoiceStream::room() const
{
    return mask_ + 1 - (write_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire));
}

bool VoiceStream::waitForRoom()
{
    using Clock = std::chrono::steady_clock;
    // The mixer takes a device buffer at a time; waking for each would keep the synthesiser's
    // thread busy for nothing, so the producer sleeps until a good part of the ring is free,
    // for as long as the mixer takes to play that much.
    const std::size_t wanted = std::max<std::size_t>(2, (mask_ + 1) / 4);
    std::size_t lastRead = read_.load(std::memory_order_acquire);
    Clock::time_point lastPull = Clock::now();
    std::unique_lock<std::mutex> lk(sleepLock_);
    for (;;) {
        if (cancelled())
            return false;
        const std::size_t free = room();
        if (free >= wanted)
            return true;
        const Clock::time_point now = Clock::now();
        const std::size_t r = read_.load(std::memory_order_acquire);
        if (r != lastRead) {
            lastRead = r;
            lastPull = now;
        } else if (now - lastPull >= unpulledLimit_) {
            // Nobody pulls: the mixer never took the stream, or its device stopped.
            lk.unlock();
            cancel();
            return false;
        }
        const std::chrono::microseconds playing(
            static_cast<std::chrono::microseconds::rep>((wanted - free) * 1000000 / std::size_t{kMixRate}));
        const Clock::duration sleep =
            std::min<Clock::duration>(std::max<Clock::duration>(playing, std::chrono::milliseconds(1)),
                                      unpulledLimit_ - (now - lastPull));
        waits_.fetch_add(1, std::memory_order_relaxed);
        cancelledCv_.wait_for(lk, sleep, [this] { return cancelled(); });
    }
}

void VoiceStream::put(int16_t sample)
{
    const std::size_t w = write_.load(std::memory_order_relaxed);
    const std::size_t at = (w & mask_) * 2;
    ring_[at] = sample;
    ring_[at + 1] = sample;
    write_.store(w + 1, std::memory_order_release);
}

bool VoiceStream::push(const int16_t* samples, std::size_t count)
{
    if (cancelled())
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const int16_t s = samples[i];
        sounding_ = sounding_ || s != 0;
        if (!sounding_)
            continue;
        if (room() < 2 && !waitForRoom())
            return false;
        put(static_cast<int16_t>((previous_ + s) / 2));
        put(s);
        previous_ = s;
    }
    return !cancelled();
}

void VoiceStream::finish() { done_.store(true, std::memory_order_release); }

void VoiceStream::cancel()
{
    {
        // Under the lock, so that a producer about to sleep sees the flag or gets the wake-up.
        std::lock_guard<std::mutex> g(sleepLock_);
        cancelled_.store(true, std::memory_order_release);
    }
    cancelledCv_.notify_all();
}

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
