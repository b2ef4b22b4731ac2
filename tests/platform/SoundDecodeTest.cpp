// Decoding to the mixer's format: any rate and channel count, MP3, MIDI with its own length.
#include "platform/MidiRenderer.h"
#include "platform/SoundDecoder.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

using namespace platform;
using namespace testing_support;

namespace {

// Writes small sound and MIDI files into a temporary directory, decodes or renders them, and
// checks length and loudness of the result. Clips hold interleaved stereo at 44100 frames a
// second, so peak doubles its frame range to get sample indices, stops at the clip's end, and
// returns the largest magnitude on either side. Whole files come back as a SoundClip;
// MidiRenderer::start instead returns a GrowingClip that is still being filled, where readers see
// only the published frames until done() holds.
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
    // Samples 100 and 101 are the left and right side of frame 50.
    EXPECT_EQ(mono->samples[100], 1200) << "16-bit samples at 44.1 kHz reach the mix unchanged";
    EXPECT_EQ(mono->samples[101], 1200) << "mono is heard on both sides";

    const auto floats = decodeSoundFile(dir.file("float.wav"));
    ASSERT_TRUE(floats);
    EXPECT_NEAR(floats->samples[100], 1200, 2) << "float samples are scaled to 16 bits";

    const auto low = decodeSoundFile(dir.file("low.wav"));
    ASSERT_TRUE(low);
    // Half a second is 22050 frames at the output rate, whatever the source rate; the margin
    // leaves room for the resampler's edges.
    EXPECT_NEAR(static_cast<double>(low->frames()), 22050.0, 64.0);
    EXPECT_GT(peak(*low, 0, low->frames()), 4000);

    const auto quad = decodeSoundFile(dir.file("quad.wav"));
    ASSERT_TRUE(quad);
    // A quarter of a second at 44100 is 11025 frames. If the four channels were taken for two, the
    // length would be double that.
    EXPECT_NEAR(static_cast<double>(quad->frames()), 11025.0, 64.0);
}

TEST(SoundDecoder, DecodesMp3)
{
    TempDir dir;
    writeTone(dir.file("tone.mp3"), 0.5);
    const auto clip = decodeSoundFile(dir.file("tone.mp3"));
    ASSERT_TRUE(clip);
    // MP3 codes sound in whole frames, so the decoded length may be padded; the margin of 1152 is
    // about 26 ms.
    EXPECT_NEAR(static_cast<double>(clip->frames()), 22050.0, 1152.0);
    EXPECT_GT(peak(*clip, 0, clip->frames()), 4000);
}

TEST(SoundDecoder, APipeOrADeviceIsNoSoundAndIsNeverWaitedOn)
{
    TempDir dir;
    // Nobody opens the writing end, so an ordinary blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo(dir.file("pipe.wav").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe.mid").c_str(), 0600), 0);
    EXPECT_FALSE(decodeSoundFile(dir.file("pipe.wav")));
    // This device never reports an end, so reading until the end of the file would not return.
    EXPECT_FALSE(decodeSoundFile("/dev/zero"));
    MidiRenderer midi;
    EXPECT_FALSE(midi.start(dir.file("pipe.mid")));
    EXPECT_FALSE(midi.start("/dev/zero"));
}

TEST(MidiRenderer, RendersTheSequenceToItsEndThenTheReleaseUpToSilence)
{
    TempDir dir;
    writeMidi(dir.file("half.mid"), 0.5);
    MidiRenderer midi;
    ASSERT_TRUE(midi.ready());
    const auto clip = midi.render(dir.file("half.mid"));
    ASSERT_TRUE(clip);
    // endFrame is the end of the sequence, 0.5 s or 22050 frames; frames() also counts the release
    // that rings on after it.
    EXPECT_NEAR(static_cast<double>(clip->endFrame), 22050.0, 128.0);
    EXPECT_GT(peak(*clip, 0, 4410), 500) << "the note sounds from the start";
    EXPECT_GE(clip->frames(), clip->endFrame);
    EXPECT_LT(clip->frames(), clip->endFrame + 3 * 44100u) << "the silent tail is cut";

    // Rendering again starts from a reset synthesiser: the same length, no notes left over.
    const auto again = midi.render(dir.file("half.mid"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->endFrame, clip->endFrame);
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
    // There is no time limit here: a render that ignored cancel() would keep the test waiting
    // until its 120 seconds are rendered.
    while (!clip->done())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LT(clip->ready(), 120u * 44100u) << "the render stopped when cancelled";
    // After a cancel the end is simply where the render stopped, no longer kUnknown.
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
    // Ten frames more than one block, so that the data crosses a block boundary and the capacity
    // is not a whole number of blocks.
    GrowingClip clip(kBlock + 10);
    // The right side is the negative of the left, so swapped sides or a shifted position would
    // show in the values read.
    for (std::size_t i = 0; i < kBlock + 10; ++i)
        ASSERT_TRUE(clip.append(static_cast<int16_t>(i % 1000), static_cast<int16_t>(-(i % 1000))));
    EXPECT_FALSE(clip.append(1, 1)) << "the clip is full";
    const int16_t* p = nullptr;
    EXPECT_EQ(clip.read(0, 100, p), 0u) << "nothing published yet";
    // Six of the appended frames stay unpublished, and the reads below must not reach them.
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
    // The end is the published count, not the kBlock + 10 frames that were appended.
    EXPECT_EQ(clip.endFrame(), kBlock + 4);
    const SoundClip whole = clip.toClip();
    EXPECT_EQ(whole.frames(), kBlock + 4);
    // The left sample of the last published frame.
    EXPECT_EQ(whole.samples[2 * (kBlock + 3)], static_cast<int16_t>((kBlock + 3) % 1000));
}

TEST(MidiRenderer, SoundFontSettingComesFirstThenTheSystemDefault)
{
    const auto fonts = MidiRenderer::soundFontCandidates("/opt/my.sf2");
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0], "/opt/my.sf2");
    EXPECT_EQ(fonts[1], "/usr/share/sounds/sf3/default-GM.sf3");
    EXPECT_EQ(fonts[2], "/usr/share/sounds/sf2/default-GM.sf2");
    // An empty setting adds no entry, which leaves the two system paths.
    EXPECT_EQ(MidiRenderer::soundFontCandidates("").size(), 2u);

    TempDir dir;
    writeText(dir.file("not-a-font.sf2"), "text");
    // The text file cannot load as a sound font, so ready() can hold only through a later
    // candidate; the machine needs one of them installed.
    EXPECT_TRUE(MidiRenderer(dir.file("not-a-font.sf2")).ready()) << "an unusable setting falls back";
}

} // namespace
