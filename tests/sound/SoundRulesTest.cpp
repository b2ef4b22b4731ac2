/*
 * Checks how a path's last three characters choose the decoder and how a channel gets its name.
 */
#include "sound/SoundRules.h"

#include <gtest/gtest.h>

using platform::SoundKind;

TEST(SoundRules, ExtensionIsTheLastThreeCharactersUpperCasedThenTrimmed)
{
    const struct {
        const char* path;
        const char* ext;
    } cases[] = {{"/s/a.wav", "WAV"}, {"/s/a.Wav", "WAV"},  {"/s/a.mP3", "MP3"}, {"/s/a.MID", "MID"},
                 {"/s/a.midi", "IDI"}, {"/s/a.wave", "AVE"}, {"/s/a.wa ", "WA"},  {"/s/a.mp ", "MP"},
                 {"/s/chimewav", "WAV"}, {"ab", "AB"},       {"", ""},           {"   ", ""},
                 {"/s/音.ｗａｖ", "ｗａｖ"}, {"/s/ベル.wav", "WAV"}, {"/s/a.w音v", "W音V"}};
    // The dot plays no part: "/s/a.midi" gives "IDI", and "/s/a.wa " gives "wa ", upper-cased and
    // trimmed to "WA". Characters are counted, not bytes, as "w音v" shows, and full-width letters
    // keep their case.
    for (const auto& c : cases)
        EXPECT_EQ(soundExtension(c.path), c.ext) << c.path;
}

TEST(SoundRules, OnlyWavMp3AndMidHaveADecoder)
{
    EXPECT_EQ(soundKindFor("WAV"), SoundKind::Wave);
    EXPECT_EQ(soundKindFor("MP3"), SoundKind::Mpeg);
    EXPECT_EQ(soundKindFor("MID"), SoundKind::Sequencer);
    // Lower-case "wav" is refused too, so callers must pass the extension already upper-cased.
    for (const char* other : {"wav", "IDI", "AVE", "WA", "", "OGG", "RMI"})
        EXPECT_FALSE(soundKindFor(other).has_value()) << other;
}

TEST(SoundRules, AliasIsTheBaseNameFollowedByTheSuffix)
{
    EXPECT_EQ(channelAlias("TVN-30", "S1"), "TVN-30S1");
    EXPECT_EQ(channelAlias("TVN-30", "S4"), "TVN-30S4");
    EXPECT_EQ(channelAlias("", "S2"), "S2");
}
