// Decoding to the mixer's format: any rate and channel count, MP3, MIDI with its own length.
#include "platform/audio/MidiRenderer.h"
#include "platform/audio/SoundDecoder.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

using namespace platform;
using namespace testing_support;

namespace {

// Decodes generated sound and MIDI files and checks their length, their level and what they cost
// in time and memory. decodeSoundFile and MidiRenderer::render return a whole SoundClip, while the
// two start methods return a GrowingClip that fills in the background and is read up to its
// published frames. Clips are interleaved stereo at 44100 frames a second, so peak doubles its
// frame range into sample indices, stops at the clip's end and returns the largest magnitude of
// either side.
int peak(const SoundClip& clip, std::size_t from, std::size_t to)
{
    int p = 0;
    for (std::size_t i = from * 2; i < to * 2 && i < clip.samples.size(); ++i)
        p = std::max(p, std::abs(int{clip.samples[i]}));
    return p;
}

TEST(SoundDecoder, ConvertsRateAndChannelsToStereoAt44100)
{
    TempDir dir;
    writeLevelWav(dir.file("mono.wav"), {{4410, 1200}}, 44100, 1);
    writeLevelWav(dir.file("float.wav"), {{4410, 1200}}, 44100, 2, true);
    writeTone(dir.file("low.wav"), 0.5, 440.0, 22050, 1);
    writeTone(dir.file("quad.wav"), 0.25, 440.0, 48000, 4);

    const auto mono = decodeSoundFile(dir.file("mono.wav"));
    ASSERT_TRUE(mono);
    ASSERT_EQ(mono->frames(), 4410u);
    EXPECT_EQ(mono->endFrame, 4410u);
    // Indices 100 and 101 are the two sides of frame 50, well inside the 4410 frames.
    EXPECT_EQ(mono->samples[100], 1200) << "16-bit samples at 44.1 kHz reach the mix unchanged";
    EXPECT_EQ(mono->samples[101], 1200) << "mono is heard on both sides";

    const auto floats = decodeSoundFile(dir.file("float.wav"));
    ASSERT_TRUE(floats);
    EXPECT_NEAR(floats->samples[100], 1200, 2) << "float samples are scaled to 16 bits";

    const auto low = decodeSoundFile(dir.file("low.wav"));
    ASSERT_TRUE(low);
    // Half a second at 22050 Hz doubles from 11025 to exactly 22050 frames, with no tolerance.
    EXPECT_EQ(low->frames(), 22050u) << "resampled to its own length";
    EXPECT_GT(peak(*low, 0, low->frames()), 4000);
    // At 440 Hz one period is about 100 frames, so the last 200 hold two full swings; a resampler
    // that was not drained would leave them missing or silent.
    EXPECT_GT(peak(*low, low->frames() - 200, low->frames()), 4000) << "the last frames are heard too";

    const auto quad = decodeSoundFile(dir.file("quad.wav"));
    ASSERT_TRUE(quad);
    // 0.25 s at the output rate, with some room for the resampler.
    EXPECT_NEAR(static_cast<double>(quad->frames()), 11025.0, 64.0);
}

TEST(SoundDecoder, DecodesMp3)
{
    TempDir dir;
    writeTone(dir.file("tone.mp3"), 0.5);
    const auto clip = decodeSoundFile(dir.file("tone.mp3"));
    ASSERT_TRUE(clip);
    // MP3 stores whole frames, so padding can shift the length; the margin is about 26 ms.
    EXPECT_NEAR(static_cast<double>(clip->frames()), 22050.0, 1152.0);
    EXPECT_GT(peak(*clip, 0, clip->frames()), 4000);
}

TEST(SoundDecoder, APipeOrADeviceIsNoSoundAndIsNeverWaitedOn)
{
    TempDir dir;
    // The pipes have no writer, so a plain blocking open would never return.
    ASSERT_EQ(::mkfifo(dir.file("pipe.wav").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe.mid").c_str(), 0600), 0);
    EXPECT_FALSE(decodeSoundFile(dir.file("pipe.wav")));
    EXPECT_FALSE(decodeSoundFile("/dev/zero"));
    MidiRenderer midi;
    EXPECT_FALSE(midi.start(dir.file("pipe.mid")));
    EXPECT_FALSE(midi.start("/dev/zero"));
}

// A broken header must not make a small file a sound of many minutes: rates that no sound card
// plays are no sound.
TEST(SoundDecoder, ARateBelow4000HzIsNoSound)
{
    TempDir dir;
    struct Case { uint32_t rate; bool read; };
    // Declared at 1 Hz, 5000 frames would last over 83 minutes. The pair 3999 and 4000 pins the
    // limit from both sides.
    const Case cases[] = {{1, false}, {100, false}, {3999, false}, {4000, true}, {8000, true}};
    // One decoder serves all the cases, so a refused file must not keep it from starting the next.
    SoundFileDecoder decoder;
    for (const Case& c : cases) {
        const std::string path = dir.file(std::to_string(c.rate) + ".wav");
        writeWavDeclaring(path, c.rate, 5000); // a 20 KB file
        const auto clip = decodeSoundFile(path);
        EXPECT_EQ(clip.has_value(), c.read) << c.rate << " Hz";
        EXPECT_EQ(decoder.start(path) != nullptr, c.read) << c.rate << " Hz";
        if (clip) {
            // The product 220500000 still fits in 32 bits. At 4000 Hz the result is 55125 frames;
            // at 8000 Hz the division drops a half and gives 27562.
            EXPECT_EQ(clip->frames(), 5000u * 44100u / c.rate) << c.rate << " Hz";
        }
    }
}

// However long the file, only the few seconds ahead of the player are held; every frame
// still comes, in order, and a player that stops taking them stops the decoding too.
TEST(SoundFileDecoder, ALongFileIsDecodedAsItPlaysInLittleMemory)
{
    TempDir dir;
    constexpr std::size_t kSeconds = 60;
    // The level changes after 30 seconds, so frames that are lost or out of order around the
    // middle show up as wrong values.
    writeLevelWav(dir.file("long.wav"), {{kSeconds * 44100 / 2, 1000}, {kSeconds * 44100 / 2, 3000}}, 44100, 2);
    // Mono at half the rate, so this file has to be resampled while it is streamed.
    writeLevelWav(dir.file("long22.wav"), {{kSeconds * 22050, 2000}}, 22050, 1);
    // In bytes: the frames allowed ahead plus four blocks of slack, at four bytes for a stereo
    // frame of 16-bit samples.
    const std::size_t bound = (SoundFileDecoder::kAheadFrames + 4 * GrowingClip::kBlockFrames) * 4;
    SoundFileDecoder decoder;
    for (const char* name : {"long.wav", "long22.wav"}) {
        const auto clip = decoder.start(dir.file(name));
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->ready(), 0u) << "the first frames are there at once";
        // Nothing is consumed during this pause, so a decoder without a limit would have time to
        // run far ahead.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_LE(clip->ready(), SoundFileDecoder::kAheadFrames + 8192) << name << ": no further than ahead";

        std::size_t pos = 0, held = 0, wrong = 0;
        // done() is asked before ready(): once it holds, the published count no longer grows, so
        // reaching that count means the whole sound was read.
        while (!(clip->done() && pos >= clip->ready())) {
            const int16_t* p = nullptr;
            // A piece may be shorter than 4096 because it ends at its block; zero means the reader
            // has caught up for now.
            for (std::size_t n; (n = clip->read(pos, 4096, p)) > 0; pos += n)
                for (std::size_t i = 0; i < n; ++i) {
                    const int want = std::string(name) == "long22.wav" ? 2000 : pos + i < kSeconds * 44100 / 2 ? 1000 : 3000;
                    // Adds one for each frame whose left sample is more than 8 away from the
                    // expected level.
                    wrong += std::abs(p[2 * i] - want) > 8; // resampling loses a little
                }
            // Tells the decoder how far the player has come. Without it the decoding would stop at
            // its limit ahead and this loop would not end.
            clip->consumed(pos);
            held = std::max(held, clip->heldBytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // 60 seconds are 2646000 frames, counted from what was actually read.
        EXPECT_NEAR(static_cast<double>(pos), kSeconds * 44100.0, 2.0) << name;
        EXPECT_LE(wrong, 64u) << name;
        EXPECT_LE(held, bound) << name << ": " << kSeconds << " s of sound would take " << kSeconds * 44100 * 4 << " bytes";
    }
}

// The MP3 decoder's notes on damaged frames are no concern of the user's: nothing reaches the
// terminal, and what can be decoded is played.
TEST(SoundDecoder, ADamagedMp3SaysNothingOnTheTerminal)
{
    TempDir dir;
    writeTone(dir.file("tone.mp3"), 2.0);
    std::string bytes;
    {
        std::ifstream in(dir.file("tone.mp3"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Makes sure that the stretch damaged below lies inside the file: even 4000 bytes would put it
    // at 1333 to 1932.
    ASSERT_GT(bytes.size(), 4000u);
    // The damage starts a third of the way in, so the beginning of the file stays readable. The
    // bytes are computed from the position and so are the same for a given file in any run.
    for (std::size_t at = bytes.size() / 3; at < bytes.size() / 3 + 600; ++at)
        bytes[at] = static_cast<char>(at * 37);
    writeText(dir.file("damaged.mp3"), bytes);
    writeText(dir.file("damaged-as.wav"), bytes); // an MP3 by its content, whatever its name

    const std::string captured = dir.file("stderr.txt");
    // Sends earlier output to the terminal before the switch, so it is not blamed on the decoder.
    std::fflush(stderr);
    // Keeps the real standard error reachable. The switch is made on the descriptor, so messages
    // written by a C library are caught as well.
    const int saved = ::dup(2);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    const auto damaged = decodeSoundFile(dir.file("damaged.mp3"));
    const auto named = decodeSoundFile(dir.file("damaged-as.wav"));
    // Pushes buffered messages into the file while descriptor 2 still points there.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    // The results are checked only after standard error is back, since a failed ASSERT leaves the
    // test at once and would otherwise leave it redirected.
    ASSERT_TRUE(damaged);
    // More than one of the two seconds must survive the damage.
    EXPECT_GT(damaged->frames(), 44100u);
    ASSERT_TRUE(named);
    std::ifstream in(captured);
    const std::string said((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(said, "");
}

TEST(MidiRenderer, AFileWhoseClockNeverAdvancesIsUnreadable)
{
    TempDir dir;
    struct Case { const char* what; uint32_t tempo; uint16_t division; bool read; };
    // The tempo is in microseconds a beat and the division in ticks a beat: 500000 over 480 is
    // about 1042 microseconds a tick. A zero in either leaves no usable tick length.
    const Case cases[] = {
        {"the usual tempo", 500000, 480, true},
        {"a tempo of 0", 0, 480, false},
        {"0 ticks a beat", 500000, 0, false},
        {"frames a second with 0 ticks a frame", 500000, 0xE700, false},
        {"96 ticks a beat", 500000, 96, true},
    };
    // Shared by the cases, so the good last one also shows that refused files do not disturb the
    // renderer.
    MidiRenderer midi;
    for (const Case& c : cases) {
        writeMidi(dir.file("m.mid"), 0.5, c.tempo, c.division);
        const auto clip = midi.start(dir.file("m.mid"));
        EXPECT_EQ(clip != nullptr, c.read) << c.what;
        if (clip) {
            // Only whether start accepts the file matters here, so the rest of the render is
            // called off.
            clip->cancel();
        }
    }
}

TEST(MidiRenderer, RendersTheSequenceToItsEndThenTheReleaseUpToSilence)
{
    TempDir dir;
    writeMidi(dir.file("half.mid"), 0.5);
    MidiRenderer midi;
    ASSERT_TRUE(midi.ready());
    const auto clip = midi.render(dir.file("half.mid"));
    ASSERT_TRUE(clip);
    // The end of the sequence at 0.5 s, without the release that frames() includes.
    EXPECT_NEAR(static_cast<double>(clip->endFrame), 22050.0, 128.0);
    EXPECT_GT(peak(*clip, 0, 4410), 500) << "the note sounds from the start";
    EXPECT_GE(clip->frames(), clip->endFrame);
    EXPECT_LT(clip->frames(), clip->endFrame + 3 * 44100u) << "the silent tail is cut";

    // Rendering again starts from a reset synthesiser: the same length, no notes left over.
    const auto again = midi.render(dir.file("half.mid"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->endFrame, clip->endFrame);
    // The release may be cut at a slightly different point, so only the end of the sequence has to
    // match exactly.
    EXPECT_NEAR(static_cast<double>(again->frames()), static_cast<double>(clip->frames()), 256.0);
}

TEST(MidiRenderer, StartReturnsWithTheFirstFramesAndTheRenderGoesOnUntilCancelled)
{
    TempDir dir;
    writeMidi(dir.file("long.mid"), 120.0);
    writeMidi(dir.file("short.mid"), 0.5);
    MidiRenderer midi;
    const auto clip = midi.start(dir.file("long.mid"));
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->ready(), 0u) << "the first frames are there when start returns";
    EXPECT_FALSE(clip->done()) << "two minutes are not rendered yet";
    EXPECT_EQ(clip->endFrame(), GrowingClip::kUnknown);
    clip->cancel();
    // Waits for the render to notice the cancel, which start's caller cannot assume to have
    // happened when cancel() returns.
    while (!clip->done())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LT(clip->ready(), 120u * 44100u) << "the render stopped when cancelled";
    // For a cancelled render the end is the last frame that was published.
    EXPECT_EQ(clip->endFrame(), clip->ready());

    // The synthesiser goes on with the next file as usual.
    const auto next = midi.render(dir.file("short.mid"));
    ASSERT_TRUE(next);
    EXPECT_NEAR(static_cast<double>(next->endFrame), 22050.0, 128.0);
    EXPECT_GT(peak(*next, 0, 4410), 500);
}

TEST(GrowingClip, ReadsOnlyWhatIsPublishedAndInPiecesThatStopAtABlock)
{
    constexpr std::size_t kBlock = GrowingClip::kBlockFrames;
    // Slightly more than one block, so that the reads below meet a block boundary as well as the
    // published limit.
    GrowingClip clip(kBlock + 10);
    for (std::size_t i = 0; i < kBlock + 10; ++i)
        ASSERT_TRUE(clip.append(static_cast<int16_t>(i % 1000), static_cast<int16_t>(-(i % 1000))));
    EXPECT_FALSE(clip.append(1, 1)) << "the clip is full";
    const int16_t* p = nullptr;
    EXPECT_EQ(clip.read(0, 100, p), 0u) << "nothing published yet";
    // Publishes four frames of the second block; the remaining six are appended but must stay
    // invisible.
    clip.publish(kBlock + 4);
    EXPECT_EQ(clip.read(kBlock - 3, 100, p), 3u) << "a piece ends at its block";
    EXPECT_EQ(p[0], static_cast<int16_t>((kBlock - 3) % 1000));
    EXPECT_EQ(p[1], -static_cast<int16_t>((kBlock - 3) % 1000));
    EXPECT_EQ(clip.read(kBlock, 100, p), 4u) << "and at what is published";
    EXPECT_EQ(p[0], static_cast<int16_t>(kBlock % 1000));
    EXPECT_EQ(clip.read(kBlock + 4, 100, p), 0u);
    EXPECT_FALSE(clip.done());
    clip.finish();
    EXPECT_TRUE(clip.done());
    // finish() settles the end at the published count, and toClip() copies just as much.
    EXPECT_EQ(clip.endFrame(), kBlock + 4);
    const SoundClip whole = clip.toClip();
    EXPECT_EQ(whole.frames(), kBlock + 4);
    EXPECT_EQ(whole.samples[2 * (kBlock + 3)], static_cast<int16_t>((kBlock + 3) % 1000));
}

TEST(MidiRenderer, SoundFontSettingComesFirstThenTheSystemDefault)
{
    const auto fonts = MidiRenderer::soundFontCandidates("/opt/my.sf2");
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0], "/opt/my.sf2");
    EXPECT_EQ(fonts[1], "/usr/share/sounds/sf3/default-GM.sf3");
    EXPECT_EQ(fonts[2], "/usr/share/sounds/sf2/default-GM.sf2");
    // Without a setting only the two system paths remain.
    EXPECT_EQ(MidiRenderer::soundFontCandidates("").size(), 2u);

    TempDir dir;
    writeText(dir.file("not-a-font.sf2"), "text");
    // The file holds plain text, so ready() depends on one of the system sound fonts being
    // installed.
    EXPECT_TRUE(MidiRenderer(dir.file("not-a-font.sf2")).ready()) << "an unusable setting falls back";
}

} // namespace
