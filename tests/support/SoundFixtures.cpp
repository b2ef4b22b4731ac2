/*
 * Makes sound files for tests and measures a captured mix. Sampled sounds go through one
 * libsndfile writer, while MIDI files and hand-built wave headers are assembled as byte strings
 * and handed to writeText. The silent file is made by patching two lengths in such a header, so it
 * depends on that header's layout. On the capture side, environment variables send SDL's output to
 * a raw file, whose left channel is read back and classed by rounding samples to thousands.
 */
#include "tests/support/SoundFixtures.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace testing_support {
namespace {

// Takes interleaved samples; the integer division below drops a trailing partial frame. Throws
// when the file cannot be opened.
void writeFrames(const std::string& path, const std::vector<int16_t>& interleaved, int rate, int channels, int format)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // With no handle to ask, sf_strerror(nullptr) gives the reason for the failed open.
    if (!f)
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    const auto frames = static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(channels));
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT) {
        // The library stores shorts in a float file unscaled: scale them to -1..1 here.
        std::vector<float> scaled(interleaved.begin(), interleaved.end());
        for (float& v : scaled)
            v /= 32768.0f;
        sf_writef_float(f, scaled.data(), frames);
    } else {
        sf_writef_short(f, interleaved.data(), frames);
    }
    sf_close(f);
}

void put32(std::string& s, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        s.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// A MIDI variable-length quantity.
void putVarLen(std::string& s, uint32_t v)
{
    // Seven bits a byte, highest group first, with the top bit set on all but the last: 960
    // becomes 0x87 0x40. Zero still yields one byte.
    std::string bytes(1, static_cast<char>(v & 0x7F));
    while ((v >>= 7) != 0)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    s += bytes;
}

} // namespace

void writeLevelWav(const std::string& path, const std::vector<Level>& stretches, int rate, int channels,
                   bool floatSamples)
{
    std::vector<int16_t> samples;
    for (const Level& l : stretches)
        samples.insert(samples.end(), l.frames * static_cast<std::size_t>(channels), l.value);
    writeFrames(path, samples, rate, channels, SF_FORMAT_WAV | (floatSamples ? SF_FORMAT_FLOAT : SF_FORMAT_PCM_16));
}

void writeTone(const std::string& path, double seconds, double hz, int rate, int channels)
{
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<int16_t>(8000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate));
        samples.insert(samples.end(), static_cast<std::size_t>(channels), v);
    }
    // The size test comes first because size() - 4 would wrap on a shorter path. The match is
    // case-sensitive.
    const bool mp3 = path.size() >= 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
    writeFrames(path, samples, rate, channels,
                mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16));
}

// The tick count follows the defaults alone, so another tempo or division changes the real length:
// one second is 960 ticks, which at 250000 microseconds a beat plays for half a second.
void writeMidi(const std::string& path, double seconds, uint32_t tempo, uint16_t division)
{
    // At the usual 480 ticks a beat, 500000 microseconds a beat: 960 ticks a second.
    const auto ticks = static_cast<uint32_t>(seconds * 960.0);
    std::string track;
    // These pieces hold zero bytes, so each is given its length; a plain literal would end at the
    // first zero.
    track += std::string("\x00\xFF\x51\x03", 4); // tempo
    for (int shift = 16; shift >= 0; shift -= 8)
        track.push_back(static_cast<char>((tempo >> shift) & 0xFF));
    track += std::string("\x00\xC0\x00", 3);                   // piano
    track += std::string("\x00\x90\x48\x64", 4);               // note on
    putVarLen(track, ticks);
    track += std::string("\x80\x48\x00", 3);                   // note off
    track += std::string("\x00\xFF\x2F\x00", 4);               // end of track
    std::string file = "MThd";
    put32(file, 6);
    file += std::string("\x00\x00\x00\x01", 4);
    file.push_back(static_cast<char>(division >> 8));
    file.push_back(static_cast<char>(division & 0xFF));
    file += "MTrk";
    put32(file, static_cast<uint32_t>(track.size()));
    file += track;
    writeText(path, file);
}

void writeWavDeclaring(const std::string& path, uint32_t rate, std::size_t frames, int16_t value)
{
    const auto le = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = static_cast<uint32_t>(frames * 4);
    std::string f = "RIFF";
    // The RIFF length leaves out the first 8 of the 44 header bytes: 100 frames give 400 bytes of
    // data and 436 here.
    le(f, 36 + dataBytes, 4);
    f += "WAVEfmt ";
    le(f, 16, 4);
    le(f, 1, 2); // PCM
    le(f, 2, 2);
    le(f, rate, 4);
    le(f, rate * 4, 4);
    le(f, 4, 2);
    le(f, 16, 2);
    f += "data";
    le(f, dataBytes, 4);
    for (std::size_t i = 0; i < frames * 2; ++i)
        le(f, static_cast<uint16_t>(value), 2);
    writeText(path, f);
}

void writeSilentWav(const std::string& path, double seconds)
{
    const auto frames = static_cast<std::size_t>(seconds * 44100.0);
    writeWavDeclaring(path, 44100, 0);
    // The header of a file with no frames, given the length of the frames that follow.
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    const auto dataBytes = static_cast<uint32_t>(frames * 4);
    const auto put = [&](std::streamoff at, uint32_t v) {
        f.seekp(at);
        for (int i = 0; i < 4; ++i)
            f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // Offsets 4 and 40 are where writeWavDeclaring puts its two lengths; a change to its header
    // must be followed here.
    put(4, 36 + dataBytes);
    put(40, dataBytes);
    f.close();
    // Growing the file fills it with zeros, which are silence in 16-bit PCM. One second makes
    // 176400 data bytes and a file of 176444.
    std::filesystem::resize_file(path, 44 + static_cast<std::uintmax_t>(dataBytes));
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

DiskAudio::DiskAudio(const TempDir& folder) : file_(folder.file("mix.raw"))
{
    // SDL looks at these when its audio is opened, so the object has to exist before then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
}

DiskAudio::~DiskAudio()
{
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

std::vector<int16_t> DiskAudio::left() const
{
    std::ifstream in(file_, std::ios::binary);
    std::vector<int16_t> out;
    int16_t frame[2];
    // Keeps the first of every two samples; a frame cut short at the end fails the read and is
    // dropped. A missing file gives an empty result.
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        out.push_back(frame[0]);
    return out;
}

std::size_t countNear(const std::vector<int16_t>& samples, int value, int tolerance)
{
    std::size_t n = 0;
    for (int16_t s : samples)
        if (std::abs(s - value) <= tolerance)
            ++n;
    return n;
}

std::size_t countWith(const std::vector<int16_t>& samples, int level)
{
    // The level must be 1000 times a power of two, so that it owns one bit of the rounded
    // thousands: 3001 rounds to 3, which counts for 1000 and 2000 but not for 4000.
    const int bit = level / 1000;
    std::size_t n = 0;
    for (int16_t s : samples)
        if ((((s + 500) / 1000) & bit) != 0)
            ++n;
    return n;
}

bool onlySumsOfLevels(const std::vector<int16_t>& samples)
{
    // 2999 is 1 away from 3000 and passes; 2500 also rounds to 3000 but is 500 off. Silence passes
    // as the empty sum.
    const auto bad = std::find_if(samples.begin(), samples.end(), [](int16_t s) {
        return s < 0 || std::abs(s - (s + 500) / 1000 * 1000) > 2;
    });
    if (bad != samples.end())
        std::fprintf(stderr, "frame %td holds %d\n", bad - samples.begin(), *bad);
    return bad == samples.end();
}

} // namespace testing_support
