/*
 * Stores a growing sound in fixed blocks, written by one thread and read by another. Frames go in
 * through append() but stay unseen until publish() raises the ready count; consumed() tells
 * hasRoom() which blocks a windowed clip may reuse.
 */
#include "platform/audio/GrowingClip.h"

#include <algorithm>
#include <new>

namespace platform {

// The table of block pointers gets its full size here, so it never moves under the reader; the
// blocks themselves come later.
GrowingClip::GrowingClip(std::size_t maxFrames, std::size_t window)
    : maxFrames_(maxFrames),
      window_(window),
      blocks_(std::make_unique<std::unique_ptr<int16_t[]>[]>((maxFrames + kBlockFrames - 1) / kBlockFrames))
{
}

std::size_t GrowingClip::read(std::size_t frame, std::size_t want, const int16_t*& samples) const
{
    const std::size_t have = ready();
    if (frame >= have)
        return 0;
    const std::size_t offset = frame % kBlockFrames;
    samples = blocks_[frame / kBlockFrames].get() + offset * kMixChannels;
    // A piece ends at its block's edge: from frame 8190 at most 2 frames come back, and the caller
    // asks again.
    return std::min({want, have - frame, kBlockFrames - offset});
}

bool GrowingClip::append(int16_t left, int16_t right)
{
    if (written_ >= maxFrames_)
        return false;
    const std::size_t offset = written_ % kBlockFrames;
    std::unique_ptr<int16_t[]>& block = blocks_[written_ / kBlockFrames];
    if (offset == 0) {
        if (spare_) {
            block = std::move(spare_);
        } else {
            block.reset(new (std::nothrow) int16_t[kBlockFrames * kMixChannels]);
            if (!block)
                return false;
            // Counts the spare too, so reusing it leaves the number as it is.
            ++heldBlocks_;
        }
    }
    block[offset * kMixChannels] = left;
    block[offset * kMixChannels + 1] = right;
    ++written_;
    return true;
}

bool GrowingClip::hasRoom()
{
    if (!windowed())
        return true;
    // The reader reads from its place on, which it has told: every block wholly before that
    // place is no longer touched.
    const std::size_t reader = std::min(consumed_.load(std::memory_order_acquire), written_);
    // A reader at frame 20000 is in block 2, so blocks 0 and 1 are passed.
    for (; firstHeld_ < reader / kBlockFrames; ++firstHeld_) {
        std::unique_ptr<int16_t[]>& passed = blocks_[firstHeld_];
        if (!spare_)
            spare_ = std::move(passed);
        else if (passed) {
            passed.reset();
            --heldBlocks_;
        }
    }
    return written_ >= maxFrames_ || written_ - reader < window_;
}

void GrowingClip::finish()
{
    if (endFrame() == kUnknown)
        setEndFrame(ready());
    // Stored last: a reader that sees done then finds the final ready count and end.
    done_.store(true, std::memory_order_release);
}

SoundClip GrowingClip::toClip() const
{
    SoundClip clip;
    const std::size_t frames = ready();
    clip.samples.reserve(frames * kMixChannels);
    const int16_t* p = nullptr;
    for (std::size_t at = 0; at < frames;) {
        const std::size_t n = read(at, frames - at, p);
        clip.samples.insert(clip.samples.end(), p, p + n * kMixChannels);
        at += n;
    }
    // An end still unknown is the largest size_t, so it becomes the frame count.
    clip.endFrame = std::min(endFrame(), frames);
    return clip;
}

} // namespace platform
