#pragma once
// A sound in the mixer's format that one thread writes while another reads it: the writer adds
// frames and publishes them, the reader takes what has been published. Frames live in blocks
// that never move, so the reader needs no lock. A clip may keep only a window of its frames:
// the writer then stays at most that far ahead of what the reader has consumed, and hands the
// blocks the reader has passed to the frames that follow, so a long sound takes little memory.
#include "platform/runtime/SoundClip.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class GrowingClip {
public:
    static constexpr std::size_t kBlockFrames = 8192;
    static constexpr std::size_t kUnknown = SIZE_MAX;

    /// An empty clip that can grow to maxFrames, keeping them all, or only about `window`
    /// frames from the reader's place on.
    explicit GrowingClip(std::size_t maxFrames, std::size_t window = kUnknown);
    GrowingClip(const GrowingClip&) = delete;
    GrowingClip& operator=(const GrowingClip&) = delete;

    // Reader side, from any thread.

    /// Frames that may be read.
    std::size_t ready() const { return ready_.load(std::memory_order_acquire); }
    /// Whether the writer has ended: ready() is then final. Ask it before ready().
    bool done() const { return done_.load(std::memory_order_acquire); }
    /// Frames up to the sound's own end (a release tail may follow), kUnknown until known.
    std::size_t endFrame() const { return end_.load(std::memory_order_acquire); }
    /// Frame `frame`'s samples and how many frames follow it in one piece (at most `want`),
    /// within what is ready; 0 frames past it.
    std::size_t read(std::size_t frame, std::size_t want, const int16_t*& samples) const;
    /// The reader will read no frame before `frame` again: the writer may drop the blocks before
    /// it. Only for a windowed clip; a reader that wants its start again opens the sound anew.
    void consumed(std::size_t frame) { consumed_.store(frame, std::memory_order_release); }
    /// Whether frames the reader has passed may be dropped.
    bool windowed() const { return window_ != kUnknown; }
    /// Asks the writer to stop.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    // Writer side, one thread.

    /// Adds one frame; false when the clip is full or out of memory.
    bool append(int16_t left, int16_t right);
    /// Whether the writer may go on now: it is less than a window ahead of the reader (or the
    /// clip is full, which its next frame finds). Drops the blocks the reader has passed first.
    bool hasRoom();
    /// Bytes of frames held (for the memory checks of tests).
    std::size_t heldBytes() const { return heldBlocks_ * kBlockFrames * kMixChannels * sizeof(int16_t); }
    /// Frames written, published or not.
    std::size_t written() const { return written_; }
    /// Makes the first `frames` written frames readable.
    void publish(std::size_t frames) { ready_.store(frames, std::memory_order_release); }
    /// Records where the sound's own end lies.
    void setEndFrame(std::size_t frame) { end_.store(frame, std::memory_order_release); }
    /// Ends writing: the published frames are all there will be.
    void finish();
    /// Everything published, as one clip.
    SoundClip toClip() const;

private:
    std::size_t maxFrames_;
    std::size_t window_;
    std::unique_ptr<std::unique_ptr<int16_t[]>[]> blocks_;
    std::unique_ptr<int16_t[]> spare_; // a passed block, for the next frames
    std::size_t firstHeld_ = 0;        // blocks before it are dropped
    std::size_t heldBlocks_ = 0;
    std::size_t written_ = 0;
    std::atomic<std::size_t> consumed_{0};
    std::atomic<std::size_t> ready_{0};
    std::atomic<std::size_t> end_{kUnknown};
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
};

} // namespace platform
