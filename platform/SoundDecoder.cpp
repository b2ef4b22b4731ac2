#include "platform/SoundDecoder.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/SoundLibraries.h"

#include <SDL2/SDL_audio.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kMaxSourceChannels = 8;
constexpr int kMaxSourceRate = 384000;
// Bounds what a resampled file holds in memory before conversion, whatever its rate and channels.
constexpr std::size_t kMaxSourceSamples = std::size_t{1} << 26;
constexpr sf_count_t kChunkFrames = 4096;

struct FdCloser {
    void operator()(const int* fd) const { ::close(*fd); }
};

struct SndFileCloser {
    // Closing goes through the table, so the table must outlive the handle; the one used here is a
    // static that stays for the whole run.
    const SndFileLibrary* lib;
    void operator()(SNDFILE* f) const { lib->sf_close(f); }
};

// Reads frames as the file's own kind of sample: 16-bit for integer data, so that a 16-bit file
// at 44.1 kHz reaches the mix unchanged; float for float data, which the library would not scale.
template <typename T> struct SampleFormat;
template <> struct SampleFormat<int16_t> {
    static constexpr SDL_AudioFormat sdl = AUDIO_S16SYS;
    static sf_count_t read(const SndFileLibrary& lib, SNDFILE* f, int16_t* p, sf_count_t n)
    {
        return lib.sf_readf_short(f, p, n);
    }
};
template <> struct SampleFormat<float> {
    static constexpr SDL_AudioFormat sdl = AUDIO_F32SYS;
    static sf_count_t read(const SndFileLibrary& lib, SNDFILE* f, float* p, sf_count_t n)
    {
        return lib.sf_readf_float(f, p, n);
    }
};

// Appends frames, converted to the mixer's format, to the clip.
template <typename T>
bool appendConverted(SoundClip& clip, const T* source, std::size_t frames, int channels, int rate)
{
    // An empty source is a success, so a readable file without frames gives an empty clip.
    if (frames == 0)
        return true;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, SampleFormat<T>::sdl, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          static_cast<Uint8>(kMixChannels), kMixRate) < 0)
        return false;
    const std::size_t bytes = frames * static_cast<std::size_t>(channels) * sizeof(T);
    // SDL converts in place, so the buffer needs room for the largest intermediate result,
    // len_mult times the input. Mono to stereo alone doubles it: 4096 16-bit frames grow from 8192
    // to 16384 bytes.
    const auto mult = static_cast<std::size_t>(std::max(1, cvt.len_mult));
    // SDL counts bytes in int; dividing the limit instead of multiplying the size keeps the test
    // itself from overflowing.
    if (bytes > static_cast<std::size_t>(INT_MAX) / mult)
        return false;
    std::vector<Uint8> buffer(bytes * mult);
    std::memcpy(buffer.data(), source, bytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    // When no conversion is needed SDL_ConvertAudio is skipped, and this preset is then the output
    // length read below.
    cvt.len_cvt = cvt.len;
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return false;
    // The clip never exceeds kMaxClipFrames, because each append is cut to this room, so the
    // subtraction cannot wrap.
    const std::size_t room = kMaxClipFrames - clip.frames();
    const std::size_t outFrames =
        std::min(static_cast<std::size_t>(cvt.len_cvt) / (sizeof(int16_t) * kMixChannels), room);
    const auto* out = reinterpret_cast<const int16_t*>(buffer.data());
    clip.samples.insert(clip.samples.end(), out, out + outFrames * kMixChannels);
    return true;
}

template <typename T>
std::optional<SoundClip> decode(const SndFileLibrary& lib, SNDFILE* file, const SF_INFO& info)
{
    const auto channels = static_cast<std::size_t>(info.channels);
    // Without a change of rate every chunk converts on its own; a resampled file is converted in
    // one piece so that no seams appear between chunks.
    const bool sameRate = info.samplerate == kMixRate;
    const double seconds = static_cast<double>(kMaxClipFrames) / kMixRate;
    // The length limit is in seconds, scaled to the source's rate: 600 s at 48000 Hz is 28,800,000
    // frames. With eight channels the sample bound below cuts that to 8,388,608, about 175 s.
    std::size_t maxFrames = static_cast<std::size_t>(seconds * info.samplerate);
    if (!sameRate)
        maxFrames = std::min(maxFrames, kMaxSourceSamples / channels);

    SoundClip clip;
    std::vector<T> pending;
    std::vector<T> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    std::size_t frames = 0;
    while (frames < maxFrames) {
        const sf_count_t want = std::min<sf_count_t>(kChunkFrames, static_cast<sf_count_t>(maxFrames - frames));
        const sf_count_t got = SampleFormat<T>::read(lib, file, chunk.data(), want);
        if (got <= 0)
            break;
        const auto n = static_cast<std::size_t>(got);
        if (sameRate) {
            if (!appendConverted(clip, chunk.data(), n, info.channels, info.samplerate))
                return std::nullopt;
        } else {
            pending.insert(pending.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n * channels));
        }
        frames += n;
    }
    // An error before the first frame fails the file; one after it keeps what was read.
    if (frames == 0 && lib.sf_error(file) != SF_ERR_NO_ERROR)
        return std::nullopt;
    if (!sameRate && !appendConverted(clip, pending.data(), frames, info.channels, info.samplerate))
        return std::nullopt;
    clip.endFrame = clip.frames();
    return clip;
}

} // namespace

std::optional<SoundClip> decodeSoundFile(const std::string& path)
{
    const SndFileLibrary* lib = sndFileLibrary();
    if (!lib)
        return std::nullopt;
    try {
        int fd = -1;
        try {
            fd = openRegularFile(path); // a pipe or device is no sound file, and is never waited on
        } catch (const AppError&) {
            return std::nullopt;
        }
        // The descriptor is ours to close (after the library's handle, declared after it).
        const std::unique_ptr<int, FdCloser> fdOwner(&fd);
        SF_INFO info{};
        std::unique_ptr<SNDFILE, SndFileCloser> file(lib->sf_open_fd(fd, SFM_READ, &info, SF_FALSE), SndFileCloser{lib});
        if (!file)
            return std::nullopt;
        if (info.channels < 1 || info.channels > kMaxSourceChannels || info.samplerate < 1 ||
            info.samplerate > kMaxSourceRate)
            return std::nullopt;
        const int sub = info.format & SF_FORMAT_SUBMASK;
        if (sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE)
            return decode<float>(*lib, file.get(), info);
        return decode<int16_t>(*lib, file.get(), info);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace platform
