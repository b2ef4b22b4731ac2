#pragma once
// Sound files made on the spot for the sound tests, and the mix captured by the audio library's
// disk driver, which writes what the device would have played to a file in real time.
#include "tests/support/TempDir.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

/// One stretch of a constant-level fixture: frames at a sample value.
struct Level {
    std::size_t frames;
    int16_t value;
};

/// A 16-bit wave file holding the stretches in turn (a constant level makes the mix readable:
/// sounds that overlap add up). Rate and channel count as given; 32-bit float samples on request.
void writeLevelWav(const std::string& path, const std::vector<Level>& stretches, int rate = 44100, int channels = 2,
                   bool floatSamples = false);
/// A sine tone as a wave file, or as an MP3 file when the path ends in ".mp3".
void writeTone(const std::string& path, double seconds, double hz = 440.0, int rate = 44100, int channels = 1);
/// A one-note standard MIDI file lasting seconds (120 beats a minute), or one whose header and
/// tempo say otherwise: microseconds a beat, ticks a beat.
void writeMidi(const std::string& path, double seconds, uint32_t tempo = 500000, uint16_t division = 480);
/// A 16-bit stereo wave file written byte by byte, declaring any rate (one that the sound-file
/// library would refuse to write, too): frames at a constant level.
void writeWavDeclaring(const std::string& path, uint32_t rate, std::size_t frames, int16_t value = 1000);
/// A 16-bit stereo 44.1 kHz wave file of silence lasting seconds, its data left sparse on the
/// disk: a long file that costs neither memory nor time to make.
void writeSilentWav(const std::string& path, double seconds);
/// Any bytes.
void writeText(const std::string& path, const std::string& text);

/// Points the audio library at its disk driver for the lifetime of the object: a mixer made
/// meanwhile writes its mix to file(). Read it after the mixer is gone.
class DiskAudio {
public:
    explicit DiskAudio(const TempDir& folder);
    ~DiskAudio();
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;
    /// The left-channel samples written so far.
    std::vector<int16_t> left() const;

private:
    std::string file_;
};

/// The frames (of a left channel) whose value lies within tolerance of value.
std::size_t countNear(const std::vector<int16_t>& samples, int value, int tolerance = 2);
/// For a mix of constant-level sounds at 1000, 2000, 4000...: the frames in which the sound of
/// the given level was heard, alone or added to others.
std::size_t countWith(const std::vector<int16_t>& samples, int level);
/// Whether every frame is a sum of the levels 1000, 2000, 4000... (within 2), none garbled.
bool onlySumsOfLevels(const std::vector<int16_t>& samples);

} // namespace testing_support
