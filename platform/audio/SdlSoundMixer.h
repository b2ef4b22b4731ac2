#pragma once
// The real sound mixer: one audio device, four channels and the voice output summed in the
// device's callback, wave and MP3 files decoded in pieces as they play, MIDI files rendered
// ahead by the software synthesiser. The device can be opened on a thread of its own, so that a
// caller waits for the audio system's probing only when it plays before that has ended; a
// machine without a usable device gets a silent stand-in device, so the program runs the same,
// unheard. While nothing sounds, the device's thread sleeps until the next play.
#include "platform/audio/GrowingClip.h"
#include "platform/audio/MidiRenderer.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/SoundClip.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/runtime/SoundMixer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct SDL_Thread;

namespace platform {

// While nothing sounds, mix() waits on wakeAudio_ inside the device's callback, that is with the
// audio library holding the device's lock. That is safe only because nothing else takes that
// lock: the destructor sets closing_ (and wakes the callback) before SDL_CloseAudioDevice, which
// takes the lock and joins the audio thread, and no code here locks the device
// (SDL_LockAudioDevice) or pauses it (SDL_PauseAudioDevice(device, 1)) once it plays. Adding
// either, or closing without setting closing_ first, would block for good on a resting callback:
// such a change must wake the callback first, as the destructor does.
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

    /// A mixer whose device opens at its first use or at openInBackground.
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

    /// Starts opening the audio device on a thread of its own and returns at once.
    void openInBackground();
    /// The audio driver in use ("dummy" when no real device opened); empty without any device.
    std::string driverName();
    /// Whether MIDI files can be rendered (a soundfont was loaded); loads the soundfont.
    bool midiReady();
    /// Whether the device's thread sleeps because nothing sounds.
    bool idle();
    /// Forgets when the mix was last heard; see firstAudible.
    void resetAudibleProbe();
    /// When the device callback first mixed a non-silent sample since the last resetAudibleProbe.
    std::optional<std::chrono::steady_clock::time_point> firstAudible() const;

    /// Device callback; runs on the audio thread.
    static void callback(void* self, unsigned char* stream, int len);

private:
    struct Channel {
        std::string alias;                   // empty: free
        std::shared_ptr<GrowingClip> sound;  // the file as far as it is decoded or rendered
        std::string path;                    // to open again for a play from the start
        SoundKind kind = SoundKind::Wave;
        std::size_t pos = 0;                 // next frame to mix
        bool running = false;                // being mixed
        std::uint64_t generation = 0;        // new at every open, play and close, unique to the mixer
    };

    // Mixed in pieces of this many frames, so that the audio thread needs no buffer of its own.
    static constexpr std::size_t kMixChunk = 1024;

    static int opener(void* self);
    void openDevice(int bufferFrames);
    bool tryOpenDevice(int bufferFrames);
    bool deviceReady();
    Channel* find(const std::string& alias);
    const Channel* find(const std::string& alias) const;
    static std::size_t soundEnd(const Channel& ch);
    static bool sounding(const Channel& ch);
    bool anythingToMix() const;
    void mix(int16_t* out, std::size_t frames);
    void mixChannel(Channel& ch, std::size_t frames);
    void waitForEnd(const std::string& alias);
    std::shared_ptr<GrowingClip> startSound(const std::string& path, SoundKind kind);
    void wake();

    std::array<Channel, kChannels> channels_;
    std::shared_ptr<PcmStream> voice_;
    std::array<int, kMixChunk * kMixChannels> sum_{};
    std::array<int16_t, kMixChunk * kMixChannels> voiceScratch_{};
    std::uint64_t generations_ = 0;

    // Guards the channels, the voice and the audio thread's rest; the audio thread takes it for
    // one mix, the callers for a few assignments.
    mutable std::mutex m_;
    std::condition_variable wakeAudio_;
    int silentMixes_ = 0;
    bool resting_ = false;
    bool closing_ = false;

    bool openStarted_ = false;
    SDL_Thread* opener_ = nullptr;
    std::once_flag openerJoined_;
    int bufferFrames_ = 512;
    std::uint32_t device_ = 0;
    int periodMs_ = 1;                  // one callback's worth of sound
    std::string driver_;
    MidiRenderer midi_;
    SoundFileDecoder files_;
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
