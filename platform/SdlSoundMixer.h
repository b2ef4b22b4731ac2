#pragma once
// The real sound mixer: one audio device opened once, four channels and the voice output summed
// in the device's callback, wave and MP3 files decoded by the sound-file library, MIDI files
// rendered by the software synthesiser. A machine without a usable device gets a silent stand-in
// device, so the program runs the same, unheard.
#include "platform/MidiRenderer.h"
#include "platform/Override.h"
#include "platform/SoundClip.h"
#include "platform/SoundMixer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class SdlSoundMixer final : public SoundMixer {
public:
    static constexpr std::size_t kChannels = 4;

    struct Options {
        /// A soundfont to use before the system's default General MIDI one.
        std::string soundFont;
        /// Frames per device callback (11.6 ms): at most this long passes before a new sound is
        /// mixed, on top of the time its file takes to decode.
        int bufferFrames = 512;
    };

    explicit SdlSoundMixer(const Options& options);
    SdlSoundMixer();
    ~SdlSoundMixer() override;
    SdlSoundMixer(const SdlSoundMixer&) = delete;
    SdlSoundMixer& operator=(const SdlSoundMixer&) = delete;

    bool open(const std::string& alias, const std::string& path, SoundKind kind) override;
    void play(const std::string& alias, bool wait) override;
    void stop(const std::string& alias) override;
    void close(const std::string& alias) override;
    bool isPlaying(const std::string& alias) const override;
    void playVoice(std::shared_ptr<PcmStream> stream) override;
    void stopVoice() override;
    bool voicePlaying() const override;

    /// The audio driver in use ("dummy" when no real device opened); empty without any device.
    std::string driverName() const;
    /// Whether MIDI files can be rendered (a soundfont was loaded).
    bool midiReady() const;
    /// Forgets when the mix was last heard; see firstAudible.
    void resetAudibleProbe();
    /// When the device callback first mixed a non-silent sample since the last resetAudibleProbe.
    std::optional<std::chrono::steady_clock::time_point> firstAudible() const;

    /// Device callback; runs on the audio thread with the device locked.
    static void callback(void* self, unsigned char* stream, int len);

private:
    struct Channel {
        std::string alias;              // empty: free
        std::unique_ptr<SoundClip> clip;
        std::size_t pos = 0;            // next frame to mix
        bool running = false;           // being mixed
        std::uint64_t generation = 0;   // new at every open, play and close, unique to the mixer
    };

    bool openDevice(int bufferFrames);
    Channel* find(const std::string& alias);
    const Channel* find(const std::string& alias) const;
    void mix(int16_t* out, std::size_t frames);
    void waitForEnd(const std::string& alias);
    void lock() const;
    void unlock() const;

    // The voice is pulled in pieces of this many frames into voiceScratch_, so that the audio
    // thread needs no buffer of its own.
    static constexpr std::size_t kVoiceChunk = 1024;

    std::array<Channel, kChannels> channels_;
    std::shared_ptr<PcmStream> voice_;
    std::array<int16_t, kVoiceChunk * kMixChannels> voiceScratch_{};
    std::uint32_t device_ = 0;
    int periodMs_ = 1;                  // one callback's worth of sound
    std::uint64_t generations_ = 0;
    std::string driver_;
    MidiRenderer midi_;
    std::atomic<std::int64_t> audibleNs_{0};
};

/// The program's mixer: opened for the lifetime of the object and installed as soundMixer().
class ScopedSoundMixer {
public:
    ScopedSoundMixer();
    explicit ScopedSoundMixer(const SdlSoundMixer::Options& options);
    ~ScopedSoundMixer();
    ScopedSoundMixer(const ScopedSoundMixer&) = delete;
    ScopedSoundMixer& operator=(const ScopedSoundMixer&) = delete;

    /// The mixer installed.
    SdlSoundMixer& mixer() { return mixer_; }

private:
    SdlSoundMixer mixer_;
    Override<SoundMixer*> installed_;
};

} // namespace platform
