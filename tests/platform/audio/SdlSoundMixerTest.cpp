// The real mixer on the audio library's disk driver: what the device played is read back from
// the file, so the tests hear the mix. Constant-level fixtures make overlapping sounds add up.
#include "platform/audio/SdlSoundMixer.h"
#include "tests/support/RealWaits.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

using platform::SdlSoundMixer;
using platform::SoundKind;
using namespace testing_support;

namespace {

// Plays known levels through the real mixer and counts them in what the disk driver wrote. A
// typical test writes constant-level files, opens them under aliases, plays them, waits for
// silence, and lets the mixer go out of scope before it reads disk.left(). Voice streams take a
// separate path: the mixer pulls frames from a PcmStream while the test watches its counters.
// Expected lengths come from frames(), which multiplies before it divides, so 300 ms is 13230
// frames.
constexpr std::size_t frames(int ms) { return static_cast<std::size_t>(ms) * 44100 / 1000; }

// Waits until none of the aliases plays any more (a few seconds at most).
void waitQuiet(const SdlSoundMixer& mixer, std::initializer_list<const char*> aliases)
{
    // A timeout is not reported here; the caller's own checks on the mixer or the recorded mix
    // have to catch it. The steady clock keeps the limit independent of changes to the system
    // time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until &&
           std::any_of(aliases.begin(), aliases.end(), [&](const char* a) { return mixer.isPlaying(a); }))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Let the last buffer reach the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

// Waits until done() holds (a few seconds at most).
void waitUntil(const std::function<bool()>& done)
{
    // Returns silently after five seconds too, so a caller that depends on the condition must
    // check it again afterwards.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

class SdlSoundMixerTest : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir and therefore declared after it: members are constructed in this order and
    // destroyed in reverse, so the directory outlasts the disk output.
    DiskAudio disk{dir};
};

TEST_F(SdlSoundMixerTest, UsesTheRequestedDriverAndFallsBackToDummy)
{
    {
        SdlSoundMixer mixer;
        EXPECT_EQ(mixer.driverName(), "disk");
        EXPECT_TRUE(mixer.midiReady());
    }
    // A driver that cannot open: the mixer still comes up, on the silent stand-in, and plays.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The variable was changed after the first mixer was gone, so this shows that the driver
        // is chosen anew for a new mixer.
        SdlSoundMixer mixer;
        EXPECT_EQ(mixer.driverName(), "dummy");
        writeLevelWav(dir.file("a.wav"), {{frames(100), 1000}});
        ASSERT_TRUE(mixer.open("A", dir.file("a.wav"), SoundKind::Wave));
        // The second argument says whether to wait; false returns while the sound is still
        // playing.
        mixer.play("A", false);
        EXPECT_TRUE(mixer.isPlaying("A"));
        waitQuiet(mixer, {"A"});
        EXPECT_FALSE(mixer.isPlaying("A"));
    }
    // The stand-in was for that mixer only: the next one asks for the requested driver again.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    EXPECT_EQ(SdlSoundMixer().driverName(), "disk");
}

// The context switches of the device's thread so far: it wakes once for every buffer it plays.
long audioThreadSwitches()
{
    // Stays -1 when no matching thread is found, which keeps that case apart from a thread with no
    // switches yet.
    long total = -1;
    // Linux lists one directory for each thread of the process here, with the thread's name in
    // comm and its counters in status.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        // Compares only the beginning, because Linux cuts thread names to 15 characters.
        if (name.rfind("SDLAudioP", 0) != 0)
            continue;
        std::ifstream status(task.path() / "status");
        // Adds the voluntary and involuntary counts. The max turns the initial -1 into 0 first, so
        // counts of 12 and 3 give 15 and not 14.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total = std::max(total, 0L) + std::stol(line.substr(line.find(':') + 1));
    }
    return total;
}

TEST_F(SdlSoundMixerTest, DeviceSleepsWhileNothingSoundsAndWakesForTheNextPlay)
{
    writeLevelWav(dir.file("a.wav"), {{frames(100), 1000}});
    {
        SdlSoundMixer mixer;
        // A new mixer may need a moment before its device rests, so the count below is taken only
        // after idle() holds.
        waitUntil([&] { return mixer.idle(); });
        ASSERT_TRUE(mixer.idle()) << "a mixer with nothing to play rests";
        const long before = audioThreadSwitches();
        ASSERT_GE(before, 0) << "no device thread found";
        // Long enough for a running device to play several buffers; an unchanged count means the
        // thread was not scheduled at all.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(audioThreadSwitches(), before) << "the resting device woke";

        ASSERT_TRUE(mixer.open("A", dir.file("a.wav"), SoundKind::Wave));
        mixer.play("A", false);
        waitQuiet(mixer, {"A"});
        waitUntil([&] { return mixer.idle(); });
        EXPECT_TRUE(mixer.idle()) << "the device rests again once the sound has played out";
        // The channel is still open after its sound has ended, so a second play needs no new open,
        // only a device that wakes up.
        mixer.play("A", false);
        waitQuiet(mixer, {"A"});
    }
    // Two times 4410 frames, to the exact frame: a start swallowed while the device wakes would
    // make the count too small.
    EXPECT_EQ(countNear(disk.left(), 1000), 2 * frames(100)) << "both plays heard in full";
}

// Points the process's standard error at a file for the lifetime of the object.
class CapturedStderr {
public:
    // The duplicate is taken in the initialiser, before descriptor 2 is redirected in the body;
    // afterwards the former target could no longer be reached.
    explicit CapturedStderr(const std::string& file) : file_(file), saved_(dup(2))
    {
        // Sends out what is already buffered, so that earlier output does not end up in the file.
        std::fflush(stderr);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // From here descriptor 2 refers to the file by itself, so the extra descriptor can be
        // closed. Working on the descriptor also catches output that does not pass through C++
        // streams.
        dup2(fd, 2);
        ::close(fd);
    }
    // Puts standard error back even if text() was never called.
    ~CapturedStderr() { restore(); }
    /// Everything written meanwhile.
    std::string text()
    {
        // Restoring comes first: it flushes what is still buffered into the file before the file
        // is read. Capturing ends with this call.
        restore();
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    void restore()
    {
        // Already restored, either by text() or by an earlier call; the destructor then has
        // nothing left to do.
        if (saved_ < 0)
            return;
        // Must come before the switch back, or buffered text would go to the terminal and be
        // missing from the file.
        std::fflush(stderr);
        dup2(saved_, 2);
        ::close(saved_);
        // Marks the duplicate as closed, so it is not closed or restored a second time.
        saved_ = -1;
    }
    std::string file_;
    // Duplicate of the former standard error, or -1 once it has been put back.
    int saved_;
};

TEST_F(SdlSoundMixerTest, ProbingTheSoundSystemWritesNothingToTheTerminal)
{
    // On a machine without sound cards the sound library explains at length why it found none.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    CapturedStderr err(dir.file("stderr.txt"));
    {
        // The mixer lives entirely inside the capture, so messages from opening and from closing
        // the sound system are both covered.
        SdlSoundMixer mixer;
        // Which driver comes up depends on the machine, so the test asks only that there is one.
        EXPECT_FALSE(mixer.driverName().empty());
    }
    EXPECT_EQ(err.text(), "");
}

TEST_F(SdlSoundMixerTest, ChannelsAddUpAndEachPlaysToItsEnd)
{
    // Each level is double the one before, so a sum tells which channels made it: 3000 can only be
    // 1000 + 2000, and 7000 is all three.
    writeLevelWav(dir.file("1.wav"), {{frames(300), 1000}});
    writeLevelWav(dir.file("2.wav"), {{frames(300), 2000}});
    writeLevelWav(dir.file("4.wav"), {{frames(300), 4000}});
    {
        SdlSoundMixer mixer;
        ASSERT_TRUE(mixer.open("X1", dir.file("1.wav"), SoundKind::Wave));
        ASSERT_TRUE(mixer.open("X2", dir.file("2.wav"), SoundKind::Wave));
        ASSERT_TRUE(mixer.open("X4", dir.file("4.wav"), SoundKind::Wave));
        mixer.play("X1", false);
        mixer.play("X2", false);
        mixer.play("X4", false);
        waitQuiet(mixer, {"X1", "X2", "X4"});
    }
    // Read only after the mixer's scope has closed, when the device writes no more.
    const auto mix = disk.left();
    EXPECT_TRUE(onlySumsOfLevels(mix)) << "a sample that no sum of the channels gives";
    // Each channel must be heard for its full 13230 frames, alone or within a sum, with two frames
    // of tolerance.
    for (int level : {1000, 2000, 4000})
        EXPECT_NEAR(static_cast<double>(countWith(mix, level)), frames(300), 2.0) << "level " << level;
    // The three plays are started one after another, so they need not overlap for the full 300 ms;
    // more than half of it is required.
    EXPECT_GT(countNear(mix, 7000), frames(150)) << "the three channels did not sound together";
}

TEST_F(SdlSoundMixerTest, PlayRestartsTheChannelFromItsStart)
{
    // Two halves with different levels show which part is playing; the old run and the new one
    // sounding together would add up to 4000.
    writeLevelWav(dir.file("ab.wav"), {{frames(300), 1000}, {frames(300), 3000}});
    {
        SdlSoundMixer mixer;
        ASSERT_TRUE(mixer.open("R", dir.file("ab.wav"), SoundKind::Wave));
        mixer.play("R", false);
        // Well inside the first 300 ms, so the restart comes before the 3000 level has been
        // reached.
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        mixer.play("R", false);
        waitQuiet(mixer, {"R"});
    }
    const auto mix = disk.left();
    // The start was heard again, the end once in full, and never the two at once.
    EXPECT_GT(countNear(mix, 1000), frames(300) + frames(20));
    // The two frames of tolerance are added on the left, since subtracting from an unsigned count
    // could wrap around.
    EXPECT_GE(countNear(mix, 3000) + 2, frames(300));
    EXPECT_EQ(countNear(mix, 4000), 0u);
}

TEST_F(SdlSoundMixerTest, WaitingPlayReturnsWhenTheSoundHasEnded)
{
    writeLevelWav(dir.file("long.wav"), {{frames(300), 2000}});
    writeLevelWav(dir.file("next.wav"), {{frames(100), 1000}});
    // Records the sleeps the mixer asks for, which shows below that the waiting play used this
    // service.
    RealWaits waits;
    {
        SdlSoundMixer mixer;
        ASSERT_TRUE(mixer.open("L", dir.file("long.wav"), SoundKind::Wave));
        ASSERT_TRUE(mixer.open("N", dir.file("next.wav"), SoundKind::Wave));
        mixer.play("L", true);
        // Checked directly after the waiting play returned, without any further wait.
        EXPECT_FALSE(mixer.isPlaying("L"));
        mixer.play("N", false);
        waitQuiet(mixer, {"N"});
    }
    EXPECT_FALSE(waits.sleeps.empty()) << "the wait must go through the platform's WaitService";
    const auto mix = disk.left();
    EXPECT_NEAR(static_cast<double>(countNear(mix, 2000)), frames(300), 2.0);
    EXPECT_NEAR(static_cast<double>(countNear(mix, 1000)), frames(100), 2.0);
    EXPECT_EQ(countNear(mix, 3000), 0u) << "the next sound started before the first had ended";
}

// Events handled during the wait may take the channel over: the wait ends with the sound.
class ClosingWaits : public platform::WaitService {
public:
    ClosingWaits(SdlSoundMixer& mixer, std::string alias) : mixer_(mixer), alias_(std::move(alias)) {}
    void sleep(int) override
    {
        ++sleeps;
        // Closes the channel from inside the mixer's own wait, so when sleep returns, the alias
        // play is waiting for no longer exists.
        mixer_.close(alias_);
    }
    void doEvents() override {}
    int sleeps = 0;

private:
    SdlSoundMixer& mixer_;
    std::string alias_;
    // Makes this object the wait service while it lives. It is declared last so that mixer_ and
    // alias_ are ready before it can be called, and it is undone before they are destroyed.
    platform::Override<platform::WaitService*> installed_{platform::services().waits, this};
};

TEST_F(SdlSoundMixerTest, WaitEndsWhenTheChannelIsClosedMeanwhile)
{
    // A full second each, so neither sound can run out by itself before the checks at the end.
    writeLevelWav(dir.file("a.wav"), {{frames(1000), 1000}});
    writeLevelWav(dir.file("b.wav"), {{frames(1000), 1000}});
    SdlSoundMixer mixer;
    // Holds a reference to the mixer and so comes after it, which also means it is destroyed
    // first.
    ClosingWaits waits(mixer, "W");
    ASSERT_TRUE(mixer.open("W", dir.file("a.wav"), SoundKind::Wave));
    // The other channel is not touched and plays on.
    ASSERT_TRUE(mixer.open("V", dir.file("b.wav"), SoundKind::Wave));
    mixer.play("V", false);
    mixer.play("W", true);
    // The first sleep closes the channel, and the wait must notice that without sleeping again.
    EXPECT_EQ(waits.sleeps, 1);
    EXPECT_FALSE(mixer.isPlaying("W"));
    EXPECT_TRUE(mixer.isPlaying("V"));
}

TEST_F(SdlSoundMixerTest, StopCloseAndTheFourChannels)
{
    // Two seconds long, so that a false from isPlaying comes from stop or close and not from the
    // sound running out.
    writeLevelWav(dir.file("a.wav"), {{frames(2000), 1000}});
    SdlSoundMixer mixer;
    RealWaits waits;
    ASSERT_TRUE(mixer.open("TVN-30S1", dir.file("a.wav"), SoundKind::Wave));
    // The name differs only in case and is still taken for the same alias.
    EXPECT_FALSE(mixer.open("tvn-30s1", dir.file("a.wav"), SoundKind::Wave)) << "an alias is open once";
    mixer.play("TVN-30S1", false);
    EXPECT_TRUE(mixer.isPlaying("TVN-30S1"));
    EXPECT_TRUE(waits.sleeps.empty()) << "an asynchronous play returns at once";
    // Stopping keeps the channel open, which is why the play after it works without another open.
    mixer.stop("TVN-30S1");
    EXPECT_FALSE(mixer.isPlaying("TVN-30S1"));
    mixer.play("TVN-30S1", false);
    EXPECT_TRUE(mixer.isPlaying("TVN-30S1"));

    // The same WAV file is accepted as Mpeg, so these two kinds do not bind a file to one format.
    ASSERT_TRUE(mixer.open("TVN-30S2", dir.file("a.wav"), SoundKind::Mpeg));
    ASSERT_TRUE(mixer.open("TVN-30S3", dir.file("a.wav"), SoundKind::Wave));
    ASSERT_TRUE(mixer.open("TVN-30S4", dir.file("a.wav"), SoundKind::Wave));
    EXPECT_FALSE(mixer.open("TVN-30S5", dir.file("a.wav"), SoundKind::Wave)) << "four channels only";

    mixer.close("TVN-30S1");
    EXPECT_FALSE(mixer.isPlaying("TVN-30S1"));
    // Closing an alias that is no longer open does nothing.
    mixer.close("TVN-30S1");
    mixer.play("TVN-30S1", true); // closed: nothing to wait for
    EXPECT_TRUE(waits.sleeps.empty());
    // The alias refused above is accepted now, because the close gave one of the four channels
    // back.
    EXPECT_TRUE(mixer.open("TVN-30S5", dir.file("a.wav"), SoundKind::Wave));
}

TEST_F(SdlSoundMixerTest, FilesThatCannotBePlayedOpenNothing)
{
    writeText(dir.file("text.wav"), "not a sound\r\n");
    writeText(dir.file("text.mp3"), "not a sound either\r\n");
    writeText(dir.file("text.mid"), "no header\r\n");
    writeText(dir.file("empty.wav"), "");
    writeText(dir.file("header.mid"), "MThd");
    // The length is passed explicitly because the data contains zero bytes; without it the string
    // would end after the first four characters.
    writeText(dir.file("bad.mid"), std::string("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk\0\0\0\4\xF7\xF7\xF7\xF7", 26));
    writeTone(dir.file("tone.wav"), 0.1);
    // The last entry is a good sound file that is refused only because of its kind; the same file
    // opens as Wave at the end.
    const struct {
        const char* name;
        SoundKind kind;
    } cases[] = {{"text.wav", SoundKind::Wave},     {"text.mp3", SoundKind::Mpeg},
                 {"text.mid", SoundKind::Sequencer}, {"empty.wav", SoundKind::Wave},
                 {"header.mid", SoundKind::Sequencer}, {"bad.mid", SoundKind::Sequencer},
                 {"missing.wav", SoundKind::Wave},  {"tone.wav", SoundKind::Sequencer}};
    SdlSoundMixer mixer;
    // Eight opens fail under one alias. There are only four channels, so a failed open that kept
    // its channel or its alias would spoil the final open.
    for (const auto& c : cases) {
        EXPECT_FALSE(mixer.open("C", dir.file(c.name), c.kind)) << c.name;
        EXPECT_FALSE(mixer.isPlaying("C")) << c.name;
    }
    EXPECT_TRUE(mixer.open("C", dir.file("tone.wav"), SoundKind::Wave)) << "failed opens left no channel taken";
}


// A voice stream at a constant level: endless, or ending after a number of frames; it makes
// nothing while held, as a synthesiser that lags behind does.
class LevelStream : public platform::PcmStream {
public:
    // With the default length the stream does not end within a test, and the mixer has to be told
    // to stop.
    LevelStream(int16_t level, std::size_t length = SIZE_MAX) : level_(level), length_(length) {}
    // Writes interleaved stereo, two samples for each frame, and returns the number of frames
    // made. Zero while finished() is false means a gap, not the end.
    std::size_t pull(int16_t* out, std::size_t frames) override
    {
        ++pulls;
        if (held)
            return 0;
        // Never goes past the length, which finished() relies on for its comparison: with 8820
        // frames in total and 8192 pulled, a request for 1024 gives 628.
        const std::size_t n = std::min(frames, length_ - pulled);
        std::fill(out, out + n * 2, level_);
        pulled += n;
        return n;
    }
    bool finished() const override { return pulled == length_; }

    // These three are atomic because the test changes or reads them while the audio side is
    // pulling.
    std::atomic<bool> held{false};
    std::atomic<std::size_t> pulled{0};
    std::atomic<int> pulls{0};

private:
    int16_t level_;
    std::size_t length_;
};

TEST_F(SdlSoundMixerTest, VoiceStreamPlaysBesideTheChannelsAndWaitsOutAGap)
{
    writeLevelWav(dir.file("a.wav"), {{frames(300), 4000}});
    auto voice = std::make_shared<LevelStream>(1000, frames(200));
    {
        SdlSoundMixer mixer;
        EXPECT_FALSE(mixer.voicePlaying());
        // Set before the stream is handed over, so that already the first pull finds nothing.
        voice->held = true;
        mixer.playVoice(voice);
        ASSERT_TRUE(mixer.open("A", dir.file("a.wav"), SoundKind::Wave));
        mixer.play("A", false);
        // Several empty pulls in a row show that the mixer keeps asking instead of dropping the
        // stream at the first gap.
        waitUntil([&] { return voice->pulls > 3; });
        EXPECT_TRUE(mixer.voicePlaying()) << "a stream with nothing ready yet still plays";
        voice->held = false;
        waitUntil([&] { return voice->finished(); });
        EXPECT_FALSE(mixer.voicePlaying());
        waitQuiet(mixer, {"A"});
    }
    const auto mix = disk.left();
    EXPECT_TRUE(onlySumsOfLevels(mix));
    // Exactly 8820 frames: the gap neither lost any of the voice nor repeated any.
    EXPECT_EQ(countWith(mix, 1000), frames(200));
    // 5000 is the voice's 1000 on top of the channel's 4000.
    EXPECT_GT(countNear(mix, 5000), 0u) << "the voice and a channel sound together";
}

TEST_F(SdlSoundMixerTest, StopVoiceCutsTheStreamAtTheNextBuffer)
{
    // Endless, so only stopVoice can bring it to silence.
    auto voice = std::make_shared<LevelStream>(2000);
    std::size_t pulledAtStop = 0;
    {
        SdlSoundMixer mixer;
        mixer.playVoice(voice);
        waitUntil([&] { return voice->pulled > frames(100); });
        EXPECT_TRUE(mixer.voicePlaying());
        mixer.stopVoice();
        // Read right after stopVoice returned; the count must already be final, so no pull may
        // still be running at this point.
        pulledAtStop = voice->pulled;
        EXPECT_FALSE(mixer.voicePlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        EXPECT_EQ(voice->pulled, pulledAtStop) << "pulled after the stop";
        // Only the test's own pointer is left.
        EXPECT_EQ(voice.use_count(), 1) << "the mixer keeps no hold on a stopped stream";
    }
    // Everything pulled before the stop went out, nothing after it.
    EXPECT_EQ(countNear(disk.left(), 2000), pulledAtStop);
}

TEST_F(SdlSoundMixerTest, NextVoiceStreamEndsTheOneBefore)
{
    auto first = std::make_shared<LevelStream>(1000);
    // The second stream ends by itself after 150 ms, so its full length can be counted in the
    // recording.
    auto second = std::make_shared<LevelStream>(2000, frames(150));
    std::size_t firstPulled = 0;
    {
        SdlSoundMixer mixer;
        mixer.playVoice(first);
        waitUntil([&] { return first->pulled > frames(100); });
        mixer.playVoice(second);
        // Taken as soon as playVoice returns: the first stream must not be pulled again, and this
        // count must match what was recorded of it.
        firstPulled = first->pulled;
        EXPECT_EQ(first.use_count(), 1) << "the first stream was let go at once";
        waitUntil([&] { return second->finished(); });
        EXPECT_EQ(first->pulled, firstPulled);
        EXPECT_FALSE(mixer.voicePlaying());
        // A finished stream has been pulled but perhaps not yet written, so the last buffer gets
        // time to reach the file.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    const auto mix = disk.left();
    EXPECT_EQ(countNear(mix, 1000), firstPulled);
    EXPECT_EQ(countNear(mix, 2000), frames(150));
    EXPECT_EQ(countNear(mix, 3000), 0u) << "the two streams overlapped";
}

} // namespace
