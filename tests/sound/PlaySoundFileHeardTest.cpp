// PlaySoundFile through the real mixer on the disk driver: what the player left playing, cut,
// restarted or mixed is heard in the file the driver wrote.
#include "sound/mdlSndAPI.h"

#include "platform/runtime/Override.h"
#include "platform/audio/SdlSoundMixer.h"
#include "tests/support/RealWaits.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace testing_support;
using mdlSndAPI::PlaySoundFile;

namespace {

// Sample frames in `ms` milliseconds at 44100 a second. Multiplying first keeps whole results
// exact: 300 gives 13230, 80 gives 3528. Dividing first would turn 300 ms into 0.
constexpr std::size_t frames(int ms) { return static_cast<std::size_t>(ms) * 44100 / 1000; }

// Plays through a real mixer whose output goes to a file. `sound` is declared last, so it is
// opened after the disk driver is set up and closed before the driver and its folder go.
class PlaySoundFileHeard : public ::testing::Test {
protected:
    // Channel names begin with the executable's file name, so a sound on S2 is asked for as
    // "TVN-30S2".
    platform::Override<std::string> exe_{platform::services().exePath, "/opt/tvn/TVN-30"};

    // Waits until the channels are quiet, then closes the device so that the mix can be read.
    std::vector<int16_t> finish(std::initializer_list<const char*> suffixes)
    {
        // The limit keeps a channel that does not fall quiet from hanging the run; the checks on
        // the mix then tell what went wrong.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const auto playing = [&] {
            for (const char* s : suffixes)
                if (sound->mixer().isPlaying("TVN-30" + std::string(s)))
                    return true;
            return false;
        };
        while (playing() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        // Closing the device comes before reading its file. `sound` is null from here on, so a
        // test must ask the mixer its questions before calling finish().
        sound.reset();
        return disk.left();
    }

    TempDir dir;
    DiskAudio disk{dir};
    RealWaits waits;
    std::unique_ptr<platform::ScopedSoundMixer> sound = std::make_unique<platform::ScopedSoundMixer>();
};

TEST_F(PlaySoundFileHeard, ThreeChannelsSoundTogether)
{
    // The levels 1000, 2000 and 4000 give a different sum for each combination, from 1000 up to
    // 7000, so a sample tells which files sound in it.
    writeLevelWav(dir.file("1.wav"), {{frames(300), 1000}});
    writeLevelWav(dir.file("2.WAV"), {{frames(300), 2000}});
    writeLevelWav(dir.file("4.wav"), {{frames(300), 4000}});
    PlaySoundFile(dir.file("2.WAV"), "S2", false, 0);
    PlaySoundFile(dir.file("4.wav"), "S3", false, 0);
    PlaySoundFile(dir.file("1.wav"), "S1", false, 0);
    EXPECT_TRUE(sound->mixer().isPlaying("TVN-30S2")) << "the channel is named after the executable";
    const auto mix = finish({"S1", "S2", "S3"});
    EXPECT_TRUE(onlySumsOfLevels(mix));
    // 7000 is the three levels together. Half the length is enough here, because the three starts
    // need not fall on the same frame.
    EXPECT_GT(countNear(mix, 7000), frames(150)) << "the three did not sound at the same time";
    for (int level : {1000, 2000, 4000})
        EXPECT_NEAR(static_cast<double>(countWith(mix, level)), frames(300), 2.0) << "cut short: level " << level;
}

TEST_F(PlaySoundFileHeard, ASecondPlayOnAChannelRestartsIt)
{
    // Two levels, so that the mix tells which part of the file is heard. A first play left running
    // would reach 3000 after 300 ms, when the second, begun 80 ms later, is still at 1000: the sum
    // of 4000 would appear for about 80 ms.
    writeLevelWav(dir.file("ab.wav"), {{frames(300), 1000}, {frames(300), 3000}});
    PlaySoundFile(dir.file("ab.wav"), "S2", false, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    PlaySoundFile(dir.file("ab.wav"), "S2", false, 0);
    const auto mix = finish({"S2"});
    // About 80 ms of the first play and the whole 300 ms of the second carry this level. One play
    // alone gives 13230 frames, short of the 14112 asked for.
    EXPECT_GT(countNear(mix, 1000), frames(300) + frames(20));
    // The two frames of slack are added on the left because the counts are unsigned and a
    // subtraction could wrap.
    EXPECT_GE(countNear(mix, 3000) + 2, frames(300));
    EXPECT_EQ(countNear(mix, 4000), 0u) << "the first play went on under the second";
}

TEST_F(PlaySoundFileHeard, SynchronousPlayEndsBeforeTheCallerGoesOn)
{
    writeLevelWav(dir.file("step.wav"), {{frames(300), 2000}});
    writeLevelWav(dir.file("after.wav"), {{frames(100), 1000}});
    PlaySoundFile(dir.file("step.wav"), "S2", true, 0);
    EXPECT_FALSE(sound->mixer().isPlaying("TVN-30S2"));
    PlaySoundFile(dir.file("after.wav"), "S1", false, 0);
    const auto mix = finish({"S1"});
    EXPECT_FALSE(waits.sleeps.empty()) << "the wait goes through the platform's WaitService";
    EXPECT_NEAR(static_cast<double>(countNear(mix, 2000)), frames(300), 2.0);
    EXPECT_NEAR(static_cast<double>(countNear(mix, 1000)), frames(100), 2.0);
    // 3000 would be both levels at once, 2000 and 1000, which happens if the call returns before
    // step.wav has ended.
    EXPECT_EQ(countNear(mix, 3000), 0u) << "the caller went on while the sound played";
}

TEST_F(PlaySoundFileHeard, SynchronousMp3AndMidiLastTheirLength)
{
    // Each round opens a mixer of its own on its own disk driver, so the fixture's mixer is closed
    // first.
    sound.reset();
    for (const char* name : {"step.mp3", "step.mid"}) {
        TempDir run;
        DiskAudio runDisk(run);
        const std::string path = run.file(name);
        if (std::string(name).ends_with(".mid"))
            writeMidi(path, 0.3);
        else
            writeTone(path, 0.3);
        // The mark shows where the caller went on. Its level of 20000 lies above the 14000 looked
        // for below, which the tone must stay under.
        writeLevelWav(run.file("mark.wav"), {{frames(100), 20000}});
        {
            // The mixer's scope ends before the mix is read, since leaving it closes the device.
            platform::ScopedSoundMixer mixer;
            PlaySoundFile(path, "S2", true, 0);
            PlaySoundFile(run.file("mark.wav"), "S1", false, 0);
            while (mixer.mixer().isPlaying("TVN-30S1"))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        const auto mix = runDisk.left();
        const auto start = std::find_if(mix.begin(), mix.end(), [](int16_t v) { return std::abs(v) > 200; });
        const auto mark = std::find_if(mix.begin(), mix.end(), [](int16_t v) { return v > 14000; });
        ASSERT_NE(mark, mix.end()) << name;
        // If the tone were missing, both searches would stop at the mark's first sample, and
        // `start` would equal `mark`.
        ASSERT_LT(start, mark) << name << " was not heard before the caller went on";
        // The distance from the first audible sample to the mark must be at least 13230 - 256 =
        // 12974 frames.
        EXPECT_GE(mark - start, static_cast<std::ptrdiff_t>(frames(300)) - 256) << name << " was cut short";
    }
}

TEST_F(PlaySoundFileHeard, FailuresLeaveTheChannelPlayingOrSilenceIt)
{
    writeLevelWav(dir.file("long.wav"), {{frames(3000), 2000}});
    // Both files hold good wave data under names ending in .midi and .wave. Were either played,
    // its level of 1000 would be heard, which the check after the loop excludes.
    writeLevelWav(dir.file("real.midi"), {{frames(100), 1000}});
    writeLevelWav(dir.file("real.wave"), {{frames(100), 1000}});
    writeText(dir.file("text.mp3"), "hello\r\n");
    writeText(dir.file("text.mid"), "hello\r\n");
    std::filesystem::create_directory(dir.file("folder.mp3"));
    // Two kinds of failure. With an empty path, a missing file or a folder, the sound before goes
    // on; with a file that is there but cannot be played, the channel falls silent.
    const struct {
        std::string path;
        bool playsOn;
    } cases[] = {{"", true},
                 {dir.file("missing.wav"), true},
                 {dir.file("folder.mp3"), true},
                 {dir.file("real.midi"), false},
                 {dir.file("real.wave"), false},
                 {dir.file("text.mp3"), false},
                 {dir.file("text.mid"), false}};
    for (const auto& c : cases) {
        // Started afresh in each round, since the round before may have silenced it. Three seconds
        // are long enough that it does not end by itself before the check.
        PlaySoundFile(dir.file("long.wav"), "S2", false, 0);
        ASSERT_TRUE(sound->mixer().isPlaying("TVN-30S2"));
        // Played synchronously, so that a failure which waited would leave a sleep behind in
        // `waits`.
        PlaySoundFile(c.path, "S2", true, 0);
        EXPECT_EQ(sound->mixer().isPlaying("TVN-30S2"), c.playsOn) << c.path;
    }
    EXPECT_TRUE(waits.sleeps.empty()) << "no failure waits";
    // Heard: the last case cut the sound at once.
    const auto mix = finish({"S2"});
    EXPECT_EQ(countNear(mix, 1000), 0u);
    // The seven short starts together stay below 22050 frames. Had the last one played to its end,
    // it alone would have given 132300.
    EXPECT_LT(countNear(mix, 2000), frames(500));
}

} // namespace
