#include "platform/audio/SoundDecoder.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/audio/SoundLibraries.h"

#include <SDL2/SDL_audio.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

constexpr int kMaxSourceChannels = 8;
constexpr std::size_t kChunkFrames = 4096;
// A file is resampled in one run: this much silence after its end lets the last frames through
// the resampler's filter, and is cut again.
constexpr std::size_t kPadFrames = 4096;
// How often the decoder looks whether the players have made room.
constexpr auto kRefillPeriod = std::chrono::milliseconds(10);

// Frames as the file holds them: interleaved, at the file's own rate and channel count.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    /// Reads up to `frames` frames; how many it read, 0 at the end or on an error.
    virtual std::size_t read(void* out, std::size_t frames) = 0;
    std::size_t frameBytes() const
    {
        return static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    }
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = AUDIO_S16SYS;
};

// A descriptor closed last, after the library's handle that reads it.
class OwnedFd {
public:
    explicit OwnedFd(int fd) : fd_(fd) {}
    ~OwnedFd() { ::close(fd_); }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Wave files and the sound-file library's other formats. Integer data is read as 16-bit, so a
// 16-bit file at 44.1 kHz reaches the mix unchanged; float data as float, which the library
// would not scale.
class SndFileSource final : public FrameSource {
public:
    SndFileSource(const SndFileLibrary& lib, int fd) : lib_(lib), fd_(fd) {}
    ~SndFileSource() override
    {
        if (file_)
            lib_.sf_close(file_);
    }
    SndFileSource(const SndFileSource&) = delete;
    SndFileSource& operator=(const SndFileSource&) = delete;

    bool open()
    {
        SF_INFO info{};
        file_ = lib_.sf_open_fd(fd_.get(), SFM_READ, &info, SF_FALSE);
        if (!file_)
            return false;
        rate = info.samplerate;
        channels = info.channels;
        const int sub = info.format & SF_FORMAT_SUBMASK;
        format = sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE ? AUDIO_F32SYS : AUDIO_S16SYS;
        return true;
    }

    std::size_t read(void* out, std::size_t frames) override
    {
        const auto n = static_cast<sf_count_t>(frames);
        const sf_count_t got = format == AUDIO_F32SYS ? lib_.sf_readf_float(file_, static_cast<float*>(out), n)
                                                      : lib_.sf_readf_short(file_, static_cast<short*>(out), n);
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }

private:
    const SndFileLibrary& lib_;
    OwnedFd fd_;
    SNDFILE* file_ = nullptr;
};

// MP3 (and the other MPEG audio layers), decoded with the decoder's messages kept off the
// terminal: a damaged frame is no concern of the user's.
class Mp3Source final : public FrameSource {
public:
    Mp3Source(const Mpg123Library& lib, int fd) : lib_(lib), fd_(fd) {}
    ~Mp3Source() override
    {
        if (handle_) {
            lib_.mpg123_close(handle_);
            lib_.mpg123_delete(handle_);
        }
    }
    Mp3Source(const Mp3Source&) = delete;
    Mp3Source& operator=(const Mp3Source&) = delete;

    bool open()
    {
        int error = 0;
        handle_ = lib_.mpg123_new(nullptr, &error);
        if (!handle_)
            return false;
        lib_.mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        // 16-bit samples at the file's own rate, whichever MPEG rate that is.
        lib_.mpg123_format_none(handle_);
        for (long r : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
            lib_.mpg123_format(handle_, r, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (lib_.mpg123_open_fd(handle_, fd_.get()) != MPG123_OK)
            return false;
        long r = 0;
        int encoding = 0;
        if (lib_.mpg123_getformat(handle_, &r, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_SIGNED_16)
            return false;
        rate = static_cast<int>(r);
        format = AUDIO_S16SYS;
        return true;
    }

    std::size_t read(void* out, std::size_t frames) override
    {
        if (ended_)
            return 0;
        const std::size_t bytes = frames * frameBytes();
        std::size_t done = 0;
        // The decoder may hand out nothing for a frame it skips: ask again a few times.
        for (int tries = 0; done == 0 && tries < 16; ++tries) {
            const int r = lib_.mpg123_read(handle_, out, bytes, &done);
            // A change of format half-way (a joined file) ends the sound there.
            if (r != MPG123_OK) {
                ended_ = true;
                break;
            }
        }
        return done / frameBytes();
    }

private:
    const Mpg123Library& lib_;
    OwnedFd fd_;
    mpg123_handle* handle_ = nullptr;
    bool ended_ = false;
};

// An ID3 tag or an MPEG frame's sync word at the start: MPEG audio, whatever the file's name.
bool startsAsMpeg(int fd)
{
    unsigned char b[3] = {};
    if (::pread(fd, b, sizeof b, 0) != static_cast<ssize_t>(sizeof b))
        return false;
    return (b[0] == 'I' && b[1] == 'D' && b[2] == '3') || (b[0] == 0xFF && (b[1] & 0xE0) == 0xE0);
}

std::unique_ptr<FrameSource> openSource(const std::string& path)
{
    int fd = -1;
    try {
        fd = openRegularFile(path); // a pipe or device is no sound file, and is never waited on
    } catch (const AppError&) {
        return nullptr;
    }
    std::unique_ptr<FrameSource> source;
    if (startsAsMpeg(fd)) {
        const Mpg123Library* lib = mpg123Library();
        if (!lib) {
            ::close(fd);
            return nullptr;
        }
        auto mp3 = std::make_unique<Mp3Source>(*lib, fd);
        if (mp3->open())
            source = std::move(mp3);
    } else {
        const SndFileLibrary* lib = sndFileLibrary();
        if (!lib) {
            ::close(fd);
            return nullptr;
        }
        auto snd = std::make_unique<SndFileSource>(*lib, fd);
        if (snd->open())
            source = std::move(snd);
    }
    if (!source || source->channels < 1 || source->channels > kMaxSourceChannels || source->rate < kMinSourceRate ||
        source->rate > kMaxSourceRate)
        return nullptr;
    return source;
}

struct StreamFree {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

// One file decoded into its clip piece by piece, converted on the way to the mixer's format.
class DecodeJob {
public:
    DecodeJob(std::unique_ptr<FrameSource> source, std::shared_ptr<GrowingClip> clip)
        : source_(std::move(source)), clip_(std::move(clip))
    {
    }

    const std::shared_ptr<GrowingClip>& clip() const { return clip_; }

    // The converter and the buffers; false when the conversion cannot be made.
    bool begin()
    {
        converter_.reset(SDL_NewAudioStream(source_->format, static_cast<Uint8>(source_->channels), source_->rate,
                                            AUDIO_S16SYS, static_cast<Uint8>(kMixChannels), kMixRate));
        if (!converter_)
            return false;
        input_.assign(kChunkFrames * source_->frameBytes(), 0);
        output_.resize(8192 * kMixChannels);
        return true;
    }

    // Decodes one piece and publishes it; false once the clip is finished.
    bool step()
    {
        if (clip_->cancelled())
            return end();
        if (!ended_) {
            const std::size_t got = source_->read(input_.data(), kChunkFrames);
            if (got > 0) {
                framesIn_ += got;
                if (SDL_AudioStreamPut(converter_.get(), input_.data(), static_cast<int>(got * source_->frameBytes())) < 0)
                    return end();
            } else {
                ended_ = true;
                if (source_->rate != kMixRate) {
                    std::fill(input_.begin(), input_.end(), Uint8{0});
                    const std::size_t pad = std::min(kPadFrames, kChunkFrames);
                    SDL_AudioStreamPut(converter_.get(), input_.data(), static_cast<int>(pad * source_->frameBytes()));
                }
                SDL_AudioStreamFlush(converter_.get());
            }
        }
        // The sound's length at the mixer's rate: the padding's silence is cut.
        const std::size_t wanted = static_cast<std::size_t>(static_cast<unsigned long long>(framesIn_) * kMixRate /
                                                            static_cast<unsigned long long>(source_->rate));
        bool full = false;
        for (;;) {
            const int available = SDL_AudioStreamAvailable(converter_.get());
            if (available <= 0)
                break;
            const int take = std::min(available, static_cast<int>(output_.size() * sizeof(int16_t)));
            const int got = SDL_AudioStreamGet(converter_.get(), output_.data(), take);
            if (got <= 0)
                break;
            const auto frames = static_cast<std::size_t>(got) / (sizeof(int16_t) * kMixChannels);
            for (std::size_t i = 0; i < frames && !full; ++i) {
                if (ended_ && framesOut_ >= wanted)
                    break;
                full = !clip_->append(output_[i * kMixChannels], output_[i * kMixChannels + 1]);
                framesOut_ += full ? 0 : 1;
            }
            if (full)
                break;
        }
        clip_->publish(clip_->written());
        if (ended_ || full)
            return end();
        return true;
    }

private:
    bool end()
    {
        clip_->publish(clip_->written());
        clip_->finish();
        return false;
    }

    std::unique_ptr<FrameSource> source_;
    std::shared_ptr<GrowingClip> clip_;
    std::unique_ptr<SDL_AudioStream, StreamFree> converter_;
    std::vector<Uint8> input_;
    std::vector<int16_t> output_;
    std::size_t framesIn_ = 0;
    std::size_t framesOut_ = 0;
    bool ended_ = false;
};

} // namespace

// The decoder's thread: each file goes on decoding while its player has room for more.
struct SoundFileDecoder::Worker {
    Worker() : thread_([this] { run(); }) {}

    ~Worker()
    {
        {
            std::lock_guard<std::mutex> lk(m_);
            quit_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void add(std::unique_ptr<DecodeJob> job)
    {
        {
            std::lock_guard<std::mutex> lk(m_);
            incoming_.push_back(std::move(job));
        }
        cv_.notify_all();
    }

private:
    void run()
    {
        std::vector<std::unique_ptr<DecodeJob>> jobs; // this thread's alone
        for (;;) {
            {
                std::unique_lock<std::mutex> lk(m_);
                const auto woken = [this] { return quit_ || !incoming_.empty(); };
                if (jobs.empty())
                    cv_.wait(lk, woken);
                else
                    cv_.wait_for(lk, kRefillPeriod, woken);
                if (quit_)
                    return;
                for (auto& job : incoming_)
                    jobs.push_back(std::move(job));
                incoming_.clear();
            }
            std::erase_if(jobs, [](const std::unique_ptr<DecodeJob>& job) {
                while (job->clip()->cancelled() || job->clip()->hasRoom())
                    if (!job->step())
                        return true;
                return false;
            });
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::unique_ptr<DecodeJob>> incoming_;
    bool quit_ = false;
    std::thread thread_; // last: starts once everything above is in place
};

SoundFileDecoder::SoundFileDecoder() = default;

SoundFileDecoder::~SoundFileDecoder() = default;

std::shared_ptr<GrowingClip> SoundFileDecoder::start(const std::string& path)
{
    try {
        std::unique_ptr<FrameSource> source = openSource(path);
        if (!source)
            return nullptr;
        auto clip = std::make_shared<GrowingClip>(kMaxClipFrames, kAheadFrames);
        auto job = std::make_unique<DecodeJob>(std::move(source), clip);
        if (!job->begin())
            return nullptr;
        // The first piece here, so that the sound can start at once.
        if (job->step()) {
            if (!worker_)
                worker_ = std::make_unique<Worker>();
            worker_->add(std::move(job));
        }
        return clip;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::optional<SoundClip> decodeSoundFile(const std::string& path)
{
    try {
        std::unique_ptr<FrameSource> source = openSource(path);
        if (!source)
            return std::nullopt;
        auto clip = std::make_shared<GrowingClip>(kMaxClipFrames);
        DecodeJob job(std::move(source), clip);
        if (!job.begin())
            return std::nullopt;
        while (job.step()) {
        }
        return clip->toClip();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace platform
