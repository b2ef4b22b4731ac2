#include "platform/audio/SdlSoundMixer.h"

#include "platform/runtime/Services.h"
#include "platform/audio/SoundDecoder.h"

#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A stalled device must not hold the user-interface thread for ever.
constexpr auto kWaitSlack = std::chrono::seconds(2);
constexpr int kMaxWaitStepMs = 20;
// Silent buffers written after the last sound before the audio thread rests: enough for a
// device's own buffer to play out.
constexpr int kSilentMixesBeforeRest = 3;

void noLog(void*, int, SDL_LogPriority, const char*) {}

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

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

} // namespace

SdlSoundMixer::SdlSoundMixer() : SdlSoundMixer(Options{}) {}

SdlSoundMixer::SdlSoundMixer(const Options& options) : midi_(options.soundFont)
{
    // Without this hint the library takes over SIGINT and SIGTERM and the program ignores them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_LogSetOutputFunction(noLog, nullptr);
    bufferFrames_ = std::clamp(options.bufferFrames, 64, 8192);
}

void SdlSoundMixer::openInBackground()
{
    if (openStarted_)
        return;
    openStarted_ = true;
    // Probing the sound servers and devices takes a good part of a second on some machines. A
    // thread of the library's own, which frees what the library keeps per thread when it ends.
    opener_ = SDL_CreateThread(&SdlSoundMixer::opener, "SDLAudioOpen", this);
    if (!opener_)
        openDevice(bufferFrames_);
}

int SdlSoundMixer::opener(void* self)
{
    auto* mixer = static_cast<SdlSoundMixer*>(self);
    mixer->openDevice(mixer->bufferFrames_);
    return 0;
}

SdlSoundMixer::~SdlSoundMixer()
{
    if (openStarted_)
        deviceReady(); // waits for the opening thread

    for (Channel& ch : channels_)
        if (ch.sound)
            ch.sound->cancel();
    if (device_ != 0) {
        {
            std::lock_guard<std::mutex> lk(m_);
            closing_ = true;
        }
        wakeAudio_.notify_one();
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The library keeps connections to the message buses it asked for a real-time audio thread;
    // they are closed only when the whole library is shut down.
    if (openStarted_)
        SDL_Quit();
}

void SdlSoundMixer::openDevice(int bufferFrames)
{
    // The sound library writes what it fails to find to the terminal; a machine without sound
    // cards is no error to the user. The audio library loads the same sound library when it
    // probes for it, so the handler set here is the one it gets; the library is let go again
    // when nothing else uses it.
    void* alsa = dlopen(TVN_ASOUND_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (alsa) {
        using SetHandler = decltype(&snd_lib_error_set_handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(quietAlsa);
    }
    if (!tryOpenDevice(bufferFrames)) {
        // The library does not fall back by itself: a machine without sound plays into nothing.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        tryOpenDevice(bufferFrames);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (alsa)
        dlclose(alsa);
    if (device_ != 0) {
        const char* name = SDL_GetCurrentAudioDriver();
        driver_ = name ? name : "";
        // The callback runs until it has written a few silent buffers, then rests until a play.
        SDL_PauseAudioDevice(device_, 0);
    }
}

bool SdlSoundMixer::tryOpenDevice(int bufferFrames)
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

bool SdlSoundMixer::deviceReady()
{
    std::call_once(openerJoined_, [this] {
        if (!openStarted_) {
            openStarted_ = true;
            openDevice(bufferFrames_);
        } else if (opener_) {
            SDL_WaitThread(opener_, nullptr);
        }
    });
    return device_ != 0;
}

void SdlSoundMixer::wake() { wakeAudio_.notify_one(); }

SdlSoundMixer::Channel* SdlSoundMixer::find(const std::string& alias)
{
    // Only the callers' thread changes the aliases: no lock needed to read them.
    for (Channel& ch : channels_)
        if (!ch.alias.empty() && sameAlias(ch.alias, alias))
            return &ch;
    return nullptr;
}

const SdlSoundMixer::Channel* SdlSoundMixer::find(const std::string& alias) const
{
    return const_cast<SdlSoundMixer*>(this)->find(alias);
}

std::size_t SdlSoundMixer::soundEnd(const Channel& ch) { return ch.sound->endFrame(); }

bool SdlSoundMixer::sounding(const Channel& ch) { return ch.running && ch.pos < soundEnd(ch); }

bool SdlSoundMixer::anythingToMix() const
{
    return std::any_of(channels_.begin(), channels_.end(), [](const Channel& ch) { return ch.running; }) ||
           (voice_ && !voice_->finished());
}

std::shared_ptr<GrowingClip> SdlSoundMixer::startSound(const std::string& path, SoundKind kind)
{
    // A file comes back as soon as its first frames are there, and goes on decoding (or
    // rendering) while it plays.
    return kind == SoundKind::Sequencer ? midi_.start(path) : files_.start(path);
}

bool SdlSoundMixer::open(const std::string& alias, const std::string& path, SoundKind kind)
{
    if (!deviceReady() || alias.empty() || find(alias))
        return false;
    const auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& ch) { return ch.alias.empty(); });
    if (free == channels_.end())
        return false;
    // Decoding starts outside the lock: the other channels play on meanwhile.
    std::shared_ptr<GrowingClip> sound = startSound(path, kind);
    if (!sound)
        return false;
    std::lock_guard<std::mutex> lk(m_);
    free->alias = alias;
    free->sound = std::move(sound);
    free->path = path;
    free->kind = kind;
    free->pos = 0;
    free->running = false;
    free->generation = ++generations_;
    return true;
}

void SdlSoundMixer::play(const std::string& alias, bool wait)
{
    Channel* ch = find(alias);
    if (!ch)
        return;
    bool again = false;
    {
        std::lock_guard<std::mutex> lk(m_);
        // A file decoded in pieces has let its start go once it played: it is opened anew.
        again = ch->sound->windowed() && ch->pos > 0;
        ch->running = false;
    }
    std::shared_ptr<GrowingClip> fresh = again ? startSound(ch->path, ch->kind) : nullptr;
    std::shared_ptr<GrowingClip> released;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (again) {
            released = std::move(ch->sound);
            if (!fresh) { // the file went meanwhile: the channel stays open and silent
                fresh = std::make_shared<GrowingClip>(0);
                fresh->finish();
            }
            ch->sound = std::move(fresh);
        }
        ch->pos = 0;
        ch->running = !(ch->sound->done() && ch->sound->ready() == 0);
        ch->generation = ++generations_;
    }
    if (released)
        released->cancel();
    wake();
    if (wait)
        waitForEnd(alias);
}

void SdlSoundMixer::waitForEnd(const std::string& alias)
{
    Channel* ch = find(alias);
    if (!ch)
        return;
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lk(m_);
        generation = ch->generation;
    }
    std::size_t lastPos = GrowingClip::kUnknown;
    auto lastMoved = Clock::now();
    for (;;) {
        // Whatever runs during the wait may close or restart the channel: that ends the wait too.
        ch = find(alias);
        if (!ch)
            return;
        bool same = false, playing = false;
        std::size_t pos = 0, end = 0;
        {
            std::lock_guard<std::mutex> lk(m_);
            same = ch->generation == generation;
            playing = sounding(*ch);
            pos = ch->pos;
            end = soundEnd(*ch);
        }
        if (!same)
            return;
        if (!playing) {
            // The callback has taken the last frames; they sound during the next period.
            waitService().sleep(periodMs_);
            return;
        }
        // A device or a render that stalls must not hold the user-interface thread for ever.
        const auto now = Clock::now();
        if (pos != lastPos) {
            lastPos = pos;
            lastMoved = now;
        } else if (now - lastMoved >= kWaitSlack) {
            return;
        }
        const auto leftMs = end == GrowingClip::kUnknown ? kMaxWaitStepMs
                                                         : static_cast<int>((end - pos) * 1000 / kMixRate);
        waitService().sleep(std::clamp(leftMs, 1, kMaxWaitStepMs));
    }
}

void SdlSoundMixer::stop(const std::string& alias)
{
    if (Channel* ch = find(alias)) {
        std::lock_guard<std::mutex> lk(m_);
        ch->running = false;
    }
}

void SdlSoundMixer::close(const std::string& alias)
{
    Channel* ch = find(alias);
    if (!ch)
        return;
    std::shared_ptr<GrowingClip> released;
    {
        std::lock_guard<std::mutex> lk(m_);
        released = std::move(ch->sound);
        ch->alias.clear();
        ch->running = false;
        ch->pos = 0;
        ch->generation = ++generations_;
    }
    // Freed here, outside the lock; a decoding or render still going ends at its next piece.
    released->cancel();
}

bool SdlSoundMixer::isPlaying(const std::string& alias) const
{
    const Channel* ch = find(alias);
    if (!ch)
        return false;
    std::lock_guard<std::mutex> lk(m_);
    return sounding(*ch);
}

void SdlSoundMixer::playVoice(std::shared_ptr<PcmStream> stream)
{
    if (!deviceReady())
        return;
    {
        std::lock_guard<std::mutex> lk(m_);
        voice_.swap(stream);
    }
    wake();
    // The stream that played before is released here, off the audio thread.
}

void SdlSoundMixer::stopVoice() { playVoice(nullptr); }

bool SdlSoundMixer::voicePlaying() const
{
    std::lock_guard<std::mutex> lk(m_);
    return voice_ && !voice_->finished();
}

std::string SdlSoundMixer::driverName()
{
    deviceReady();
    return driver_;
}

bool SdlSoundMixer::midiReady() { return midi_.ready(); }

bool SdlSoundMixer::idle()
{
    deviceReady();
    std::lock_guard<std::mutex> lk(m_);
    return resting_;
}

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
    // Audio thread: no allocation and no calls out of the mixer but the voice stream's pull,
    // which returns at once by its contract; the lock is only ever held for short assignments.
    std::unique_lock<std::mutex> lk(m_);
    if (silentMixes_ >= kSilentMixesBeforeRest) {
        // Nothing has sounded for a few buffers, so the device has played out: the thread sleeps
        // until a play (or the end) wakes it, instead of waking for every buffer of silence.
        resting_ = true;
        wakeAudio_.wait(lk, [this] { return closing_ || anythingToMix(); });
        resting_ = false;
    }
    silentMixes_ = anythingToMix() ? 0 : silentMixes_ + 1;
    bool audible = false;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t chunk = std::min(frames - done, kMixChunk);
        const std::size_t samples = chunk * kMixChannels;
        std::fill_n(sum_.begin(), samples, 0);
        for (Channel& ch : channels_)
            if (ch.running)
                mixChannel(ch, chunk);
        if (voice_) {
            // A stream that has nothing ready leaves a gap, and is pulled again next time.
            const std::size_t got = std::min(voice_->pull(voiceScratch_.data(), chunk), chunk);
            for (std::size_t k = 0; k < got * kMixChannels; ++k)
                sum_[k] += voiceScratch_[k];
        }
        int16_t* dst = out + done * kMixChannels;
        for (std::size_t k = 0; k < samples; ++k) {
            const auto s = static_cast<int16_t>(std::clamp(sum_[k], -32768, 32767));
            dst[k] = s;
            audible = audible || s != 0;
        }
        done += chunk;
    }
    if (audible && audibleNs_.load(std::memory_order_relaxed) == 0)
        audibleNs_.store(nowNs(), std::memory_order_relaxed);
}

void SdlSoundMixer::mixChannel(Channel& ch, std::size_t frames)
{
    GrowingClip& sound = *ch.sound;
    for (std::size_t at = 0; at < frames;) {
        // A decoding or render that lags behind leaves a gap; the channel goes on where it stopped.
        const int16_t* src = nullptr;
        const std::size_t n = sound.read(ch.pos, frames - at, src);
        if (n == 0)
            break;
        int* dst = sum_.data() + at * kMixChannels;
        for (std::size_t k = 0; k < n * kMixChannels; ++k)
            dst[k] += src[k];
        ch.pos += n;
        at += n;
    }
    if (sound.windowed())
        sound.consumed(ch.pos);
    // Whether the sound has ended is asked before how far it got, so that both agree.
    const bool complete = sound.done();
    if (complete && ch.pos >= sound.ready())
        ch.running = false;
}

ScopedSoundMixer::ScopedSoundMixer() : ScopedSoundMixer(SdlSoundMixer::Options{}) {}

ScopedSoundMixer::ScopedSoundMixer(const SdlSoundMixer::Options& options)
    : mixer_(options), installed_(services().mixer, &mixer_)
{
}

ScopedSoundMixer::~ScopedSoundMixer() = default;

} // namespace platform
