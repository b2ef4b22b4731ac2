#pragma once
// A mixer double with a voice output that the test pulls as an audio thread would: every
// call is recorded as FakeSoundMixer does, and pullVoice() collects what the stream gives.
#include "tests/support/FakeSoundMixer.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace testing_support {

class PullingMixer : public FakeSoundMixer {
public:
    void playVoice(std::shared_ptr<platform::PcmStream> stream) override
    {
        calls.push_back("voice play");
        std::lock_guard<std::mutex> g(lock_);
        voice_ = std::move(stream);
        ++voicesPlayed;
    }
    void stopVoice() override
    {
        calls.push_back("voice stop");
        std::lock_guard<std::mutex> g(lock_);
        voice_.reset();
    }
    bool voicePlaying() const override
    {
        std::lock_guard<std::mutex> g(lock_);
        return voice_ && !voice_->finished();
    }
    /// The stream now on the voice output, if any.
    std::shared_ptr<platform::PcmStream> voice() const
    {
        std::lock_guard<std::mutex> g(lock_);
        return voice_;
    }

    /// Pulls the voice output in device-sized pieces, as fast as it comes, until it finishes,
    /// is stopped, maxFrames are in, or the time runs out; the left channel of what came.
    std::vector<int16_t> pullVoice(std::size_t maxFrames = SIZE_MAX,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::vector<int16_t> left;
        std::vector<int16_t> buf(2 * kPiece);
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end && left.size() < maxFrames) {
            const std::shared_ptr<platform::PcmStream> v = voice();
            if (!v || v->finished())
                break;
            const std::size_t n = v->pull(buf.data(), std::min(kPiece, maxFrames - left.size()));
            for (std::size_t k = 0; k < n; ++k)
                left.push_back(buf[2 * k]);
            if (n == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return left;
    }

    int voicesPlayed = 0;

private:
    static constexpr std::size_t kPiece = 512;
    mutable std::mutex lock_;
    std::shared_ptr<platform::PcmStream> voice_;
};

} // namespace testing_support
