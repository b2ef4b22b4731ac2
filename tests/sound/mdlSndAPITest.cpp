// The player's order of calls and its silent failures, against a mixer double.
#include "sound/mdlSndAPI.h"

#include "platform/files/ExePath.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "tests/support/FakeSoundMixer.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

using testing_support::FakeSoundMixer;
using Calls = std::vector<std::string>;

namespace {

class CountingWaits : public platform::WaitService {
public:
    void sleep(int ms) override { sleeps.push_back(ms); }
    void doEvents() override {}
    std::vector<int> sleeps;

private:
    platform::Override<platform::WaitService*> installed_{platform::services().waits, this};
};

class PlaySoundFileTest : public ::testing::Test {
protected:
    platform::Override<std::string> exe_{platform::services().exePath, "/opt/tvn/TVN-30"};

    std::string file(const std::string& name)
    {
        testing_support::writeText(dir.file(name), "any bytes");
        return dir.file(name);
    }

    testing_support::TempDir dir;
    FakeSoundMixer mixer;
    CountingWaits waits;
};

TEST_F(PlaySoundFileTest, AsynchronousPlayClosesOpensStopsAndPlays)
{
    const std::string wav = file("chime.Wav");
    mdlSndAPI::PlaySoundFile(wav, "S1", false, 0);
    EXPECT_EQ(mixer.calls, (Calls{"close TVN-30S1", "open TVN-30S1 " + wav + " wave", "stop TVN-30S1", "play TVN-30S1"}));
    EXPECT_TRUE(waits.sleeps.empty());
}

TEST_F(PlaySoundFileTest, SynchronousPlayWaitsThenSleepsThePause)
{
    const std::string mid = file("step.mid");
    const std::string mp3 = file("step.MP3");
    mdlSndAPI::PlaySoundFile(mid, "S2", true, 0);
    mdlSndAPI::PlaySoundFile(mp3, "S3", true, 250);
    EXPECT_EQ(mixer.calls, (Calls{"close TVN-30S2", "open TVN-30S2 " + mid + " sequencer", "play TVN-30S2 wait",
                                  "close TVN-30S3", "open TVN-30S3 " + mp3 + " mpeg", "play TVN-30S3 wait"}));
    EXPECT_EQ(waits.sleeps, (std::vector<int>{250}));
    mixer.calls.clear();
    mdlSndAPI::PlaySoundFile(mid, "S2", true, -5);
    EXPECT_EQ(waits.sleeps.size(), 1u) << "a negative pause is no pause";
}

TEST_F(PlaySoundFileTest, SilentFailuresStopAtTheirStep)
{
    std::filesystem::create_directory(dir.file("folder.wav"));
    const std::string midi = file("a.midi"), wave = file("a.wave"), spaced = file("a.mp3 "), hidden = file(".a.wav");
    const struct {
        std::string path;
        Calls calls;
    } cases[] = {
        // Nothing is found: the channel is not touched, so a sound playing there plays on.
        {"", {}},
        {dir.file("missing.wav"), {}},
        {dir.file("folder.wav"), {}},
        {hidden, {}},
        // Found but of no known kind: the channel is closed, nothing more.
        {midi, {"close TVN-30S2"}},
        {wave, {"close TVN-30S2"}},
        {spaced, {"close TVN-30S2"}},
    };
    for (const auto& c : cases) {
        mixer.calls.clear();
        mdlSndAPI::PlaySoundFile(c.path, "S2", true, 100);
        EXPECT_EQ(mixer.calls, c.calls) << c.path;
    }
    // A file the mixer cannot open: closed, the open tried, nothing played.
    mixer.openSucceeds = false;
    mixer.calls.clear();
    const std::string text = file("text.mp3");
    mdlSndAPI::PlaySoundFile(text, "S2", false, 0);
    EXPECT_EQ(mixer.calls, (Calls{"close TVN-30S2", "open TVN-30S2 " + text + " mpeg"}));
    EXPECT_TRUE(waits.sleeps.empty());
}

TEST_F(PlaySoundFileTest, CloseAllSoundsClosesTheFourChannelsInOrder)
{
    mdlSndAPI::CloseAllSounds();
    EXPECT_EQ(mixer.calls, (Calls{"close TVN-30S1", "close TVN-30S2", "close TVN-30S3", "close TVN-30S4"}));
}

// Before the program installs its mixer (and in tests that install none) every play is
// silent: the stand-in opens nothing, so a synchronous play neither waits nor pauses.
TEST(PlaySoundFileWithoutMixer, IsSilent)
{
    ASSERT_EQ(platform::services().mixer, nullptr);
    CountingWaits waits;
    testing_support::TempDir dir;
    testing_support::writeText(dir.file("a.wav"), "x");
    mdlSndAPI::PlaySoundFile(dir.file("a.wav"), "S1", true, 500);
    EXPECT_TRUE(waits.sleeps.empty());
    platform::SoundMixer& silent = platform::soundMixer();
    EXPECT_FALSE(silent.open("TVN-30S1", dir.file("a.wav"), platform::SoundKind::Wave));
    EXPECT_FALSE(silent.isPlaying("TVN-30S1"));
    mdlSndAPI::CloseAllSounds();
    EXPECT_EQ(platform::services().mixer, nullptr);
}

} // namespace
