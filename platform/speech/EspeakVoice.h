#pragma once
// The speech synthesiser: eSpeak NG's Japanese voice, which speaks kana, run on a worker
// thread of its own. The synthesiser keeps its state in globals, so it is loaded and initialised
// once per process, by the first synthesis (or listing of variants), never terminated, and
// called by one thread at a time.
#include "platform/speech/VoiceStream.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// How the voice sounds; the ranges are the synthesiser's.
struct VoiceParams {
    static constexpr int kMinRate = 80, kMaxRate = 450, kDefaultRate = 175; // words a minute
    static constexpr int kMinPitch = 0, kMaxPitch = 100, kDefaultPitch = 50;
    static constexpr int kMinVolume = 0, kMaxVolume = 200, kDefaultVolume = 100;
    int rate = kDefaultRate;
    int pitch = kDefaultPitch;
    int volume = kDefaultVolume;
    std::string variant; ///< a voice variant's identifier; empty for the plain voice

    /// The same values brought into their ranges.
    VoiceParams clamped() const;
    bool operator==(const VoiceParams&) const = default;
};

struct VoiceVariant {
    std::string id;   ///< as VoiceParams::variant takes it
    std::string name; ///< as the voice dialog shows it
};

/// Of the variants installed (their ids), those that suit Japanese announcements, in the order
/// and under the Japanese names the voice dialog shows; the synthesiser's character voices,
/// robots, whispers and test variants are left out.
std::vector<VoiceVariant> offeredVariants(const std::vector<std::string>& installedIds);

class EspeakVoice {
public:
    /// The named voice; nullptr when the synthesiser's library is missing. The worker thread
    /// starts with the first synthesis, which loads the synthesiser; a synthesiser or voice that
    /// cannot be used then leaves the voice broken().
    static std::unique_ptr<EspeakVoice> start(const std::string& voice);
    ~EspeakVoice();
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    /// Turns the text of a synthesis into the kana the voice speaks; runs on the worker.
    using Transcriber = std::function<std::string(const std::string& text)>;
    /// Thrown by a transcriber that can never work (its dictionary cannot be opened): the voice
    /// is then broken().
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Transcribes the text and synthesises its kana into out, both on the worker, and returns
    /// at once; a synthesis still pending or running is cancelled first. A transcriber that
    /// throws fails that synthesis only.
    void synthesise(std::string text, Transcriber toKana, const VoiceParams& params, std::shared_ptr<VoiceStream> out);
    /// Cancels what is pending or running.
    void cancel();
    /// Whether a synthesis is pending or running.
    bool busy() const;
    /// Whether the voice is broken for good: the synthesiser no longer took the voice it
    /// started with, and no synthesis is tried after that. A synthesis that fails on its own
    /// text does not count.
    bool broken() const;

    /// The voice variants offered (offeredVariants() of those the synthesiser has); loads the
    /// synthesiser if no synthesis has (none when it cannot be loaded).
    static std::vector<VoiceVariant> variants();

private:
    struct Job {
        std::string text;
        Transcriber toKana;
        VoiceParams params;
        std::shared_ptr<VoiceStream> out;
    };
    enum class Outcome { Done, Failed, VoiceLost };

    explicit EspeakVoice(std::string voice);
    void run();
    Outcome speakJob(const Job& job);
    Outcome synthesiseNow(const std::string& kana, const Job& job);

    std::string voice_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::unique_ptr<Job> pending_;
    std::shared_ptr<VoiceStream> running_;
    bool quit_ = false;
    bool broken_ = false;
    std::thread worker_;
};

} // namespace platform
