// Decoding to the mixer's format: any rate and channel count, MP3, MIDI with its own length.
#include "platform/MidiRenderer.h"
#include "platform/SoundDecoder.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace platform;
using namespace testing_support;

namespace {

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
    EXPECT_EQ(mono->samples[100], 1200) << "16-bit samples at 44.1 kHz reach the mix unchanged";
    EXPECT_EQ(mono->samples[101], 1200) << "mono is heard on both sides";

    const auto floats = decodeSoundFile(dir.file("float.wav"));
    ASSERT_TRUE(floats);
    EXPECT_NEAR(floats->samples[100], 1200, 2) << "float samples are scaled to 16 bits";

    const auto low = decodeSoundFile(dir.file("low.wav"));
    ASSERT_TRUE(low);
    EXPECT_NEAR(static_cast<double>(low->frames()), 22050.0, 64.0);
    EXPECT_GT(peak(*low, 0, low->frames()), 4000);

    const auto quad = decodeSoundFile(dir.file("quad.wav"));
    ASSERT_TRUE(quad);
    EXPECT_NEAR(static_cast<double>(quad->frames()), 11025.0, 64.0);
}

TEST(SoundDecoder, DecodesMp3)
{
    TempDir dir;
    writeTone(dir.file("tone.mp3"), 0.5);
    const auto clip = decodeSoundFile(dir.file("tone.mp3"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(static_cast<double>(clip->frames()), 22050.0, 1152.0);
    EXPECT_GT(peak(*clip, 0, clip->frames()), 4000);
}

TEST(MidiRenderer, RendersTheSequenceToItsEndThenTheReleaseUpToSilence)
{
    TempDir dir;
    writeMidi(dir.file("half.mid"), 0.5);
    MidiRenderer midi;
    ASSERT_TRUE(midi.ready());
    const auto clip = midi.render(dir.file("half.mid"));
    ASSERT_TRUE(clip);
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

TEST(MidiRenderer, SoundFontSettingComesFirstThenTheSystemDefault)
{
    const auto fonts = MidiRenderer::soundFontCandidates("/opt/my.sf2");
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0], "/opt/my.sf2");
    EXPECT_EQ(fonts[1], "/usr/share/sounds/sf3/default-GM.sf3");
    EXPECT_EQ(fonts[2], "/usr/share/sounds/sf2/default-GM.sf2");
    EXPECT_EQ(MidiRenderer::soundFontCandidates("").size(), 2u);

    TempDir dir;
    writeText(dir.file("not-a-font.sf2"), "text");
    EXPECT_TRUE(MidiRenderer(dir.file("not-a-font.sf2")).ready()) << "an unusable setting falls back";
}

} // namespace
