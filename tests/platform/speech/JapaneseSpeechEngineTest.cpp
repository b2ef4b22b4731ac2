// The real speech engine, heard through a mixer double that pulls its voice output: speech is
// audible, grows with the text, stops when told, and is never reported broken while it works.
#include "platform/speech/JapaneseSpeechEngine.h"

#include "platform/speech/VoiceSettings.h"
#include "tests/support/PullingMixer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

using platform::JapaneseSpeechEngine;
using platform::SpeechEngine;
using testing_support::PullingMixer;
using testing_support::TempDir;

namespace {

// The long text opens with the short one and adds two more sentences. The length checks below rest
// on that ratio, so changing either text shifts them.
constexpr const char* kShort = "次は、市役所前です。";
constexpr const char* kLong = "次は、市役所前です。お降りの方は、お近くのボタンを押してお知らせください。"
                              "バスが止まってから、席をお立ちください。";

// Each sample is widened to int before abs, so -32768 gives 32768, which int16_t cannot hold. An
// empty recording gives 0 and so fails any loudness check.
int peak(const std::vector<int16_t>& pcm)
{
    int p = 0;
    for (int16_t s : pcm)
        p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

// The state once the worker has finished what it was given (or after a long wait).
int32_t stateOnceSettled(SpeechEngine& engine)
{
    int32_t state = 99;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The state is asked at least once, after a short sleep. Just kIdle ends the wait early: an
    // engine in kFailed uses up the 30 seconds, and its state is then returned for the caller's
    // comparison to show.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.state(state);
    } while (state != SpeechEngine::kIdle && std::chrono::steady_clock::now() < end);
    return state;
}

// The engines are locals of the test bodies, so they are destroyed before the folder and the mixer
// here, which they may still be using.
class SpeechEngineTest : public ::testing::Test {
protected:
    // The settings live in the test's own folder, so no voice settings from elsewhere affect the
    // results. The pointer may be null, hence the assertion after each call.
    std::unique_ptr<JapaneseSpeechEngine> make()
    {
        platform::JapaneseSpeechOptions o;
        o.settingsFile = dir.file("voice.ini");
        return JapaneseSpeechEngine::create(o);
    }
    // One element counts as one frame at 44100 a second, so 22050 elements are 0.5 s.
    double seconds(const std::vector<int16_t>& pcm) const { return static_cast<double>(pcm.size()) / 44100.0; }

    TempDir dir;
    PullingMixer mixer;
};

} // namespace

TEST_F(SpeechEngineTest, SpeaksAudiblyAndLongerTextsLastLonger)
{
    auto engine = make();
    ASSERT_TRUE(engine) << "the dictionary or the Japanese voice is missing";
    ASSERT_TRUE(engine->speak(kShort));
    // The short voice has to be pulled to its end before the next speak(), which would cut it off
    // and spoil the measured length.
    const std::vector<int16_t> shortPcm = mixer.pullVoice();
    ASSERT_TRUE(engine->speak(kLong));
    const std::vector<int16_t> longPcm = mixer.pullVoice();

    EXPECT_GT(peak(shortPcm), 3000);
    EXPECT_GT(seconds(shortPcm), 0.5);
    EXPECT_GT(seconds(longPcm), 3 * seconds(shortPcm));
    EXPECT_EQ(mixer.voicesPlayed, 2);
}

TEST_F(SpeechEngineTest, StopCutsTheVoiceOffAndANewTextCutsTheOldOne)
{
    auto engine = make();
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->speak(kLong));
    const std::shared_ptr<platform::PcmStream> first = mixer.voice();
    // 4410 frames are a tenth of a second, so the long text is still far from its end and it is
    // the next speak() that finishes the stream.
    EXPECT_EQ(mixer.pullVoice(4410).size(), 4410u);
    ASSERT_TRUE(engine->speak(kShort));
    EXPECT_TRUE(first->finished()) << "the old announcement still plays";

    mixer.pullVoice(4410);
    // The stream is held here because the mixer gives none after stop(). Holding it allows the
    // checks that it has ended and yields no more frames.
    const std::shared_ptr<platform::PcmStream> second = mixer.voice();
    ASSERT_TRUE(engine->stop());
    EXPECT_FALSE(mixer.voice());
    EXPECT_TRUE(second->finished());
    // A stereo frame is two samples, so pulling one frame needs room for two.
    int16_t frame[2];
    EXPECT_EQ(second->pull(frame, 1), 0u);
}

TEST_F(SpeechEngineTest, TheStateIsNeverFailedWhileAGoodVoiceSpeaks)
{
    auto engine = make();
    ASSERT_TRUE(engine);
    int32_t state = 99;
    ASSERT_TRUE(engine->state(state));
    EXPECT_EQ(state, SpeechEngine::kIdle);
    ASSERT_TRUE(engine->speak(kLong));
    ASSERT_TRUE(engine->state(state));
    // The engine must report speaking as soon as speak() has returned, before a single frame is
    // pulled.
    EXPECT_EQ(state, SpeechEngine::kSpeaking);
    bool sawFailed = false;
    // Pulling moves the speech forward, and the state is asked after every 2048 frames, about 46
    // ms of sound. The flag keeps a failure that a later answer would overwrite.
    while (mixer.voice() && !mixer.voice()->finished()) {
        mixer.pullVoice(2048);
        ASSERT_TRUE(engine->state(state));
        sawFailed = sawFailed || state == SpeechEngine::kFailed;
    }
    EXPECT_FALSE(sawFailed);
    ASSERT_TRUE(engine->stop());
    EXPECT_EQ(stateOnceSettled(*engine), SpeechEngine::kIdle);
}

TEST_F(SpeechEngineTest, NothingSpeakableStopsTheVoiceAndPlaysNothing)
{
    auto engine = make();
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->speak(kLong));
    const std::shared_ptr<platform::PcmStream> announcement = mixer.voice();
    // Text with nothing to pronounce is no error: speak() still returns true, but the running
    // announcement ends and no new one begins.
    ASSERT_TRUE(engine->speak("〜※♪"));
    EXPECT_TRUE(announcement->finished());
    EXPECT_TRUE(mixer.pullVoice().empty());
    EXPECT_EQ(stateOnceSettled(*engine), SpeechEngine::kIdle);
    ASSERT_TRUE(engine->speak(""));
    EXPECT_FALSE(mixer.voice());
}

TEST_F(SpeechEngineTest, AHugeEntryIsSpokenFromItsStart)
{
    auto engine = make();
    ASSERT_TRUE(engine);
    // An announcement file's quoted text may run over the whole file: kanji with no pause.
    std::string huge;
    // The pair takes 6 bytes in UTF-8, so the loop stops at 4194306 bytes, just past 4 MiB.
    while (huge.size() < (std::size_t{4} << 20))
        huge += "漢字";
    ASSERT_TRUE(engine->speak(huge));
    // One second of sound is enough to show that speech begins; stop() then drops the rest.
    EXPECT_GT(peak(mixer.pullVoice(44100)), 3000);
    ASSERT_TRUE(engine->stop());
}

TEST_F(SpeechEngineTest, AVoiceTheMixerCannotTakeEndsAtOnce)
{
    testing_support::FakeSoundMixer noDevice; // takes no voice stream, as a mixer without a device
    auto engine = make();
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->speak(kLong));
    // Nobody pulls this voice, so idle cannot come from the text being heard to its end. The state
    // must be idle, not failed: a missing device does not count as a broken engine.
    EXPECT_EQ(stateOnceSettled(*engine), SpeechEngine::kIdle) << "the voice speaks on into nothing";
}

TEST_F(SpeechEngineTest, WithoutDictionaryThereIsNoEngine)
{
    platform::JapaneseSpeechOptions noDictionary;
    noDictionary.dictionary = dir.path(); // a folder without a dictionary
    EXPECT_FALSE(JapaneseSpeechEngine::create(noDictionary));
}

// The voice and the dictionary are opened by the first announcement: one that cannot be used
// then breaks the engine, as a voice lost while speaking does, and nothing is heard.
TEST_F(SpeechEngineTest, AVoiceOrDictionaryThatFailsAtFirstUseLeavesTheEngineFailed)
{
    platform::JapaneseSpeechOptions noVoice;
    noVoice.voice = "no-such-voice";
    platform::JapaneseSpeechOptions badDictionary;
    badDictionary.dictionary = dir.path();
    // The files have the names of a dictionary but not its contents, so create() succeeds and the
    // fault shows at the first speak(). The empty folder in the test above is already refused by
    // create().
    for (const char* file : {"dicrc", "sys.dic", "unk.dic", "matrix.bin", "char.bin"})
        dir.write(file, "not a dictionary");
    for (const auto& options : {noVoice, badDictionary}) {
        auto engine = JapaneseSpeechEngine::create(options);
        ASSERT_TRUE(engine) << options.voice << " " << options.dictionary;
        ASSERT_TRUE(engine->speak(kShort));
        // Starting from kSpeaking lets the loop run at least once. It ends on any other state, so
        // a wrong kIdle fails quickly, while stateOnceSettled would wait out its 30 seconds on the
        // expected kFailed.
        int32_t state = SpeechEngine::kSpeaking;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (state == SpeechEngine::kSpeaking && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine->state(state);
        }
        EXPECT_EQ(state, SpeechEngine::kFailed) << options.voice << " " << options.dictionary;
        EXPECT_TRUE(mixer.pullVoice().empty());
    }
}

TEST_F(SpeechEngineTest, TheReadingFileIsReadAgainEachTime)
{
    auto engine = make();
    ASSERT_TRUE(engine);
    const std::string yomi = dir.file("yomi.csv");
    // The temporary stream closes at the end of the statement, so the line is in the file before
    // it is loaded. Opening it again below empties the file first.
    std::ofstream(yomi, std::ios::binary) << "新田,シンデン\r\n";
    engine->loadUserReadings(yomi);
    EXPECT_EQ(engine->reading("新田"), "シンデン");
    std::ofstream(yomi, std::ios::binary) << "新田,アラタ\r\n";
    engine->loadUserReadings(yomi);
    EXPECT_EQ(engine->reading("新田"), "アラタ");
    engine->loadUserReadings(dir.file("missing.csv"));
    // With the file gone the dictionary's own reading returns, so a load replaces the earlier
    // entries and does not add to them.
    EXPECT_EQ(engine->reading("新田"), "ニッタ");
    engine->loadUserReadings(dir.path()); // a folder in the file's place
    EXPECT_EQ(engine->reading("新田"), "ニッタ");
}

TEST_F(SpeechEngineTest, AFasterVoiceIsShorter)
{
    platform::VoiceParams fast;
    fast.rate = 350;
    // The rate reaches the engine through this file, so it must be saved before make().
    ASSERT_TRUE(platform::saveVoiceParams(dir.file("voice.ini"), fast));
    auto fastEngine = make();
    ASSERT_TRUE(fastEngine);
    EXPECT_EQ(fastEngine->voiceParams().rate, 350);
    fastEngine->speak(kLong);
    const double fastSeconds = seconds(mixer.pullVoice());
    fastEngine.reset();

    ASSERT_TRUE(platform::saveVoiceParams(dir.file("voice.ini"), platform::VoiceParams{}));
    auto plain = make();
    ASSERT_TRUE(plain);
    plain->speak(kLong);
    // The bound leaves room for pauses that do not shrink in step with the rate: if the plain
    // voice takes 8 s, the fast one must stay under 6 s.
    EXPECT_LT(fastSeconds, 0.75 * seconds(mixer.pullVoice()));
}
