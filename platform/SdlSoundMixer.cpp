/*
 * Mixes a fixed set of clip channels and one voice stream into a single SDL audio device. Callers
 * open an alias, which decodes a file into a free channel, then play, stop or close it; the device
 * callback runs mix, which advances positions and ends finished channels. Both sides share the
 * channels and the voice, so changes to them are made with the device locked. Generation numbers
 * let a waiting caller notice that its sound was restarted or replaced.
 */
#include "platform/SdlSoundMixer.h"

#include "platform/Services.h"
#include "platform/SoundDecoder.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A stalled device must not hold the user-interface thread for ever.
constexpr auto kWaitSlack = std::chrono::seconds(2);
constexpr int kMaxWaitStepMs = 20;

void noLog(void*, int, SDL_LogPriority, const char*) {}

// Folds ASCII letters only, so "Bgm" equals "BGM", while other bytes must match exactly; aliases
// of different length never match.
bool sameAlias(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return fold(x) == fold(y);
    });
}

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// An installed wait service does the waiting in place of a plain sleep, so channels may have
// changed by the time this returns.
void waitMs(int ms)
{
    if (WaitService* waits = services().waits)
        waits->sleep(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

SdlSoundMixer::SdlSoundMixer() : SdlSoundMixer(Options{}) {}

SdlSoundMixer::SdlSoundMixer(const Options& options) : midi_(options.soundFont)
{
    // Without this hint the library takes over SIGINT and SIGTERM and the program ignores them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_LogSetOutputFunction(noLog, nullptr);
    // The upper bound also keeps the count within the 16-bit samples field that openDevice fills.
    const int frames = std::clamp(options.bufferFrames, 64, 8192);
    if (!openDevice(frames)) {
        // The library does not fall back by itself: a machine without sound plays into nothing.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // If this fails too, device_ stays 0: open then refuses every sound and the locking calls
        // do nothing.
        openDevice(frames);
    }
    if (device_ != 0) {
        const char* name = SDL_GetCurrentAudioDriver();
        driver_ = name ? name : "";
        // SDL opens devices paused; the callback starts running only from here.
        SDL_PauseAudioDevice(device_, 0);
    }
}

// Closing the device ends the callback before the channels and the voice it reads are destroyed.
SdlSoundMixer::~SdlSoundMixer()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Each successful call leaves one audio subsystem reference for the destructor to drop. A failed
// device open drops it at once, so that the next attempt initialises the subsystem again and picks
// up a changed driver hint.
bool SdlSoundMixer::openDevice(int bufferFrames)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = kMixChannels;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &SdlSoundMixer::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: the library converts to the device's own format behind the callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    else
        periodMs_ = std::max(1, have.samples * 1000 / kMixRate);
    return device_ != 0;
}

// Holding the device lock keeps the callback from running; without a device there is no callback
// to keep out.
void SdlSoundMixer::lock() const
{
    if (device_ != 0)
        SDL_LockAudioDevice(device_);
}

void SdlSoundMixer::unlock() const
{
    if (device_ != 0)
        SDL_UnlockAudioDevice(device_);
}

// Reads aliases without the lock, which works because the callback never touches them; calls that
// open, close or look up channels must therefore not overlap on different threads.
SdlSoundMixer::Channel* SdlSoundMixer::find(const std::string& alias)
{
    for (Channel& ch : channels_)
        if (!ch.alias.empty() && sameAlias(ch.alias, alias))
            return &ch;
    return nullptr;
}

const SdlSoundMixer::Channel* SdlSoundMixer::find(const std::string& alias) const
{
    return const_cast<SdlSoundMixer*>(this)->find(alias);
}

bool SdlSoundMixer::open(const std::string& alias, const std::string& path, SoundKind kind)
{
    if (device_ == 0 || alias.empty() || find(alias))
        return false;
    const auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& ch) { return ch.alias.empty(); });
    if (free == channels_.end())
        return false;
    // Decoding runs outside the device lock: the other channels play on meanwhile.
    std::optional<SoundClip> clip = kind == SoundKind::Sequencer ? midi_.render(path) : decodeSoundFile(path);
    if (!clip)
        return false;
    auto decoded = std::make_unique<SoundClip>(std::move(*clip));
    lock();
    free->alias = alias;
    free->clip = std::move(decoded);
    free->pos = 0;
    free->running = false;
    free->generation = ++generations_;
    unlock();
    return true;
}

void SdlSoundMixer::play(const std::string& alias, bool wait)
{
    Channel* ch = find(alias);
    if (!ch)
        return;
    lock();
    ch->pos = 0;
    // An empty clip is never marked running, so mix skips it and a waiting play returns after one
    // period.
    ch->running = ch->clip->frames() > 0;
    ch->generation = ++generations_;
    unlock();
    if (wait)
        waitForEnd(alias);
}

// Waits for endFrame, not for the clip's last frame: mix plays on past it, so a tail may still
// sound after the return.
void SdlSoundMixer::waitForEnd(const std::string& alias)
{
    Channel* ch = find(alias);
    if (!ch)
        return;
    lock();
    const std::uint64_t generation = ch->generation;
    const std::size_t endFrame = ch->clip->endFrame;
    unlock();
    // A clip ending at 3 * kMixRate frames gives 3000 ms plus the slack, so the wait gives up
    // after about 5 seconds.
    const auto deadline = Clock::now() + std::chrono::milliseconds(endFrame * 1000 / kMixRate) + kWaitSlack;
    for (;;) {
        // Whatever runs during the wait may close or restart the channel: that ends the wait too.
        ch = find(alias);
        if (!ch)
            return;
        lock();
        // Generations are unique across channels, so this also detects an alias that was closed
        // and reopened in another slot.
        const bool same = ch->generation == generation;
        const bool playing = ch->running && ch->pos < endFrame;
        // The position can pass endFrame within one callback; the inner minimum keeps the unsigned
        // subtraction from wrapping.
        const std::size_t left = endFrame - std::min(ch->pos, endFrame);
        unlock();
        // A stopped sound also ends here, since stop keeps the generation.
        if (same && !playing) {
            // The callback has taken the last frames; they sound during the next period.
            waitMs(periodMs_);
            return;
        }
        if (!same || Clock::now() >= deadline)
            return;
        const auto leftMs = static_cast<int>(left * 1000 / kMixRate);
        // With 500 ms left this waits 20 ms, so a close or restart is noticed soon; less than 1 ms
        // left still waits 1 ms instead of spinning.
        waitMs(std::clamp(leftMs, 1, kMaxWaitStepMs));
    }
}

void SdlSoundMixer::stop(const std::string& alias)
{
    if (Channel* ch = find(alias)) {
        lock();
        ch->running = false;
        unlock();
    }
}

void SdlSoundMixer::close(const std::string& alias)
{
    Channel* ch = find(alias);
    if (!ch)
        return;
    std::unique_ptr<SoundClip> released;
    lock();
    released = std::move(ch->clip);
    ch->alias.clear();
    ch->running = false;
    ch->pos = 0;
    ch->generation = ++generations_;
    unlock();
    // The clip is freed here, outside the device lock.
}

bool SdlSoundMixer::isPlaying(const std::string& alias) const
{
    const Channel* ch = find(alias);
    if (!ch)
        return false;
    lock();
    const bool playing = ch->running && ch->pos < ch->clip->endFrame;
    unlock();
    return playing;
}

// Replaces the current voice at once, without queueing; a null stream just silences it.
void SdlSoundMixer::playVoice(std::shared_ptr<PcmStream> stream)
{
    if (device_ == 0)
        return;
    lock();
    voice_.swap(stream);
    unlock();
    // The stream that played before is released here, off the audio thread.
}

void SdlSoundMixer::stopVoice() { playVoice(nullptr); }

bool SdlSoundMixer::voicePlaying() const
{
    // The lock keeps finished from being asked while the callback is pulling from the stream.
    lock();
    const bool playing = voice_ && !voice_->finished();
    unlock();
    return playing;
}

std::string SdlSoundMixer::driverName() const { return driver_; }

bool SdlSoundMixer::midiReady() const { return midi_.ready(); }

void SdlSoundMixer::resetAudibleProbe() { audibleNs_.store(0); }

std::optional<std::chrono::steady_clock::time_point> SdlSoundMixer::firstAudible() const
{
    const std::int64_t ns = audibleNs_.load();
    if (ns == 0)
        return std::nullopt;
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns)));
}

void SdlSoundMixer::callback(void* self, unsigned char* stream, int len)
{
    auto* mixer = static_cast<SdlSoundMixer*>(self);
    const auto frames = static_cast<std::size_t>(len) / (sizeof(int16_t) * kMixChannels);
    mixer->mix(reinterpret_cast<int16_t*>(stream), frames);
}

void SdlSoundMixer::mix(int16_t* out, std::size_t frames)
{
    // Audio thread: no allocation, no locks of our own, no calls out of the mixer but the voice
    // stream's pull, which returns at once by its contract.
    bool audible = false;
    for (std::size_t done = 0; done < frames;) {
        // Limited by the size of voiceScratch_: a request for 2500 frames is mixed as 1024, 1024
        // and 452.
        const std::size_t chunk = std::min(frames - done, kVoiceChunk);
        std::array<const int16_t*, kChannels + 1> src{};
        std::array<std::size_t, kChannels + 1> count{};
        std::size_t active = 0;
        for (Channel& ch : channels_) {
            if (!ch.running || !ch.clip)
                continue;
            // A running channel has its position below the frame count, because play refuses empty
            // clips and the check below stops finished ones; the subtraction cannot wrap.
            const std::size_t take = std::min(chunk, ch.clip->frames() - ch.pos);
            src[active] = ch.clip->samples.data() + ch.pos * kMixChannels;
            count[active] = take * kMixChannels;
            ++active;
            ch.pos += take;
            if (ch.pos >= ch.clip->frames())
                ch.running = false;
        }
        if (voice_) {
            // A stream that has nothing ready leaves a gap, and is pulled again next time.
            const std::size_t got = std::min(voice_->pull(voiceScratch_.data(), chunk), chunk);
            src[active] = voiceScratch_.data();
            count[active] = got * kMixChannels;
            ++active;
        }
        int16_t* dst = out + done * kMixChannels;
        const std::size_t samples = chunk * kMixChannels;
        for (std::size_t k = 0; k < samples; ++k) {
            // Five 16-bit sources fit easily in an int. Loud sums are clipped, not wrapped: 30000
            // + 10000 becomes 32767.
            int sum = 0;
            for (std::size_t c = 0; c < active; ++c)
                if (k < count[c])
                    sum += src[c][k];
            const auto s = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
            dst[k] = s;
            audible = audible || s != 0;
        }
        done += chunk;
    }
    // Zero means not heard yet, so only the first audible callback after a reset stores its time.
    if (audible && audibleNs_.load(std::memory_order_relaxed) == 0)
        audibleNs_.store(nowNs(), std::memory_order_relaxed);
}

ScopedSoundMixer::ScopedSoundMixer() : ScopedSoundMixer(SdlSoundMixer::Options{}) {}

ScopedSoundMixer::ScopedSoundMixer(const SdlSoundMixer::Options& options)
    : mixer_(options), installed_(services().mixer, &mixer_)
{
}

// Members go in reverse order of declaration: installed_ is destroyed while mixer_ still exists.
ScopedSoundMixer::~ScopedSoundMixer() = default;

} // namespace platform
