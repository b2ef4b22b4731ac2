// Speech budgets: a 20-character announcement is heard within 50 ms of the call that speaks
// it (the first of a run, which loads the word analyser and the synthesiser, within 150 ms,
// also when a kanji the analyser cannot read makes it load the kanji dictionary too),
// and once heard it plays on with gaps of at most 50 ms in all, where the device asked
// for sound the synthesiser had not produced by then, waking the synthesiser's thread at most 20 times
// a second. Runs the real engine on the audio library's silent driver, whose callback keeps
// time like a device (a few per cent slow, so the time an announcement takes whole is shown
// beside its audio length and the time the same device takes for a stream of that length made
// in advance). Hostile entries: the call that speaks a 4 MiB entry returns within 50 ms; the
// reading of the longest text spoken, with a user's table of the longest surfaces, takes at
// most 50 ms; reading 4 MiB of kanji with no pause mark adds at most 64 MB to the peak memory;
// a reading file of 1 MiB (the largest read) loads within 500 ms at route setting, ten times
// what it takes an idle machine. The program exits non-zero when the worst case misses a budget.
#include "bench/BudgetReport.h"
#include "platform/speech/JapaneseSpeechEngine.h"
#include "platform/reading/KanaReader.h"
#include "platform/runtime/Override.h"
#include "platform/audio/SdlSoundMixer.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/SoundClip.h"
#include "platform/speech/VoiceStream.h"
#include "tests/support/PullingMixer.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

constexpr double kFirstSampleBudget = 0.050;
constexpr double kFirstOfRunBudget = 0.150;
constexpr int kFirstOfRunRuns = 5;
constexpr double kGapBudget = 0.050;
constexpr double kWakeupsPerSecondBudget = 20;
constexpr double kHugeSpeakBudget = 0.050;
constexpr double kLongestReadingBudget = 0.050;
constexpr double kHugeReadingMemoryBudget = 64.0; // MB
constexpr double kReadingFileBudget = 0.500;
constexpr const char* kAnnouncement = "次は、市役所前です。お降りの方はお知らせ";             // 20 characters
constexpr const char* kUnknownKanjiAnnouncement = "次は、貯木場前です。お降りの方はお知らせ"; // 貯木 is no word

using Clock = std::chrono::steady_clock;

double g_worstFirst = 0;
double g_worstFirstOfRun = 0;
double g_worstGap = 0;
double g_audioSeconds = 0;
double g_worstWakeups = 0;
double g_worstHugeSpeak = 0;
double g_worstLongestReading = 0;
double g_hugeReadingMemory = 0;
double g_worstReadingFile = 0;

// 4 MiB of kanji with no pause mark, as a quoted text spanning a whole announcement file.
std::string hugeEntry()
{
    std::string text;
    while (text.size() < (std::size_t{4} << 20))
        text += "漢字";
    return text;
}

// The peak resident memory so far, in MB.
double peakResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

std::unique_ptr<platform::JapaneseSpeechEngine> makeEngine(const testing_support::TempDir& dir)
{
    platform::JapaneseSpeechOptions o;
    o.settingsFile = dir.file("voice.ini");
    return platform::JapaneseSpeechEngine::create(o);
}

// From the call that speaks the first announcement of a run, with the device open, to its first
// audible sample: the analyser and the synthesiser (and, for a kanji the analyser cannot read,
// the kanji dictionary) are loaded then. Seconds; negative when
// nothing was heard.
double firstAnnouncementOfRun(const char* announcement)
{
    const testing_support::TempDir dir;
    platform::ScopedSoundMixer sound;
    platform::SdlSoundMixer& mixer = sound.mixer();
    mixer.driverName(); // waits for the device
    auto engine = makeEngine(dir);
    if (!engine)
        return -1;
    mixer.resetAudibleProbe();
    const auto t0 = Clock::now();
    engine->speak(announcement);
    std::optional<Clock::time_point> heard;
    const auto giveUp = t0 + std::chrono::seconds(5);
    while (!(heard = mixer.firstAudible()) && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    return heard ? std::chrono::duration<double>(*heard - t0).count() : -1;
}

// The worst first announcement of kFirstOfRunRuns runs, each in a process of its own forked
// before this one has loaded anything or started a thread.
double worstFirstAnnouncementOfRun()
{
    double worst = 0;
    for (int run = 0; run < kFirstOfRunRuns; ++run) {
        int fds[2];
        if (pipe(fds) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            const double seconds = firstAnnouncementOfRun(run % 2 ? kUnknownKanjiAnnouncement : kAnnouncement);
            const bool written = write(fds[1], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
            _exit(written ? 0 : 1);
        }
        close(fds[1]);
        double seconds = -1;
        if (child < 0 || read(fds[0], &seconds, sizeof seconds) != static_cast<ssize_t>(sizeof seconds))
            seconds = -1;
        close(fds[0]);
        if (child > 0)
            waitpid(child, nullptr, 0);
        if (seconds < 0)
            return -1;
        std::printf("first announcement of a run%s: heard after %.1f ms\n",
                    run % 2 ? " (with the kanji dictionary)" : "", seconds * 1000);
        worst = std::max(worst, seconds);
    }
    return worst;
}

// The announcement's audio length, pulled as fast as the synthesiser makes it.
double audioSeconds(const testing_support::TempDir& dir)
{
    testing_support::PullingMixer pulling;
    auto engine = makeEngine(dir);
    if (!engine || !engine->speak(kAnnouncement))
        return 0;
    return static_cast<double>(pulling.pullVoice().size()) / platform::kMixRate;
}

// The engine's stream as the device pulls it, with the frames asked for and not yet made
// counted from the first frame on.
class GapCountingStream final : public platform::PcmStream {
public:
    explicit GapCountingStream(std::shared_ptr<platform::PcmStream> inner) : inner_(std::move(inner)) {}
    std::size_t pull(int16_t* out, std::size_t frames) override
    {
        const std::size_t n = inner_->pull(out, frames);
        started_ = started_ || n > 0;
        if (started_ && n < frames && !inner_->finished())
            gapFrames += frames - n;
        return n;
    }
    bool finished() const override { return inner_->finished(); }
    /// The engine's stream inside, if it is a synthesised voice.
    std::shared_ptr<platform::VoiceStream> voice() const
    {
        return std::dynamic_pointer_cast<platform::VoiceStream>(inner_);
    }
    std::atomic<std::size_t> gapFrames{0};

private:
    std::shared_ptr<platform::PcmStream> inner_;
    bool started_ = false;
};

// The device's mixer, with the voice output's streams counted on their way.
class GapCountingMixer final : public platform::SoundMixer {
public:
    explicit GapCountingMixer(platform::SoundMixer& real) : real_(real) {}
    bool open(const std::string& a, const std::string& p, platform::SoundKind k) override
    {
        return real_.open(a, p, k);
    }
    void play(const std::string& a, bool wait) override { real_.play(a, wait); }
    void stop(const std::string& a) override { real_.stop(a); }
    void close(const std::string& a) override { real_.close(a); }
    bool isPlaying(const std::string& a) const override { return real_.isPlaying(a); }
    void playVoice(std::shared_ptr<platform::PcmStream> stream) override
    {
        last = std::make_shared<GapCountingStream>(std::move(stream));
        real_.playVoice(last);
    }
    void stopVoice() override { real_.stopVoice(); }
    bool voicePlaying() const override { return real_.voicePlaying(); }
    std::shared_ptr<GapCountingStream> last;

private:
    platform::SoundMixer& real_;
};

// From the call to the end of a stream that the device plays with every frame ready.
double playedSeconds(platform::SoundMixer& mixer, std::size_t frames)
{
    auto stream = std::make_shared<platform::VoiceStream>(frames);
    const std::vector<int16_t> level(frames / 2, 1000);
    stream->push(level.data(), level.size());
    stream->finish();
    const auto t0 = Clock::now();
    mixer.playVoice(std::move(stream));
    while (mixer.voicePlaying())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct Setup {
    Setup()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        g_audioSeconds = audioSeconds(dir);
        sound = std::make_unique<platform::ScopedSoundMixer>();
        counting = std::make_unique<GapCountingMixer>(sound->mixer());
        installed =
            std::make_unique<platform::Override<platform::SoundMixer*>>(platform::services().mixer, counting.get());
        engine = makeEngine(dir);
    }
    platform::Override<std::string> exe{platform::services().exePath, "/opt/tvn/TVN-30"};
    testing_support::TempDir dir;
    std::unique_ptr<platform::ScopedSoundMixer> sound;
    std::unique_ptr<GapCountingMixer> counting;
    std::unique_ptr<platform::Override<platform::SoundMixer*>> installed;
    std::unique_ptr<platform::JapaneseSpeechEngine> engine;
};

Setup& setup()
{
    static Setup s;
    return s;
}

// Times fn once an iteration; the worst time, in seconds.
double worstOf(benchmark::State& state, const std::function<void()>& fn)
{
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        fn();
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000.0;
    return worst;
}

// First, while the peak memory is still the start-up's.
void BM_ReadHugeEntry(benchmark::State& state)
{
    const auto reader = platform::KanaReader::open();
    if (!reader) {
        state.SkipWithError("no dictionary");
        return;
    }
    const std::string text = hugeEntry();
    reader->analyserOpen(); // the dictionary's own memory is not the reading's
    const double before = peakResidentMb();
    std::size_t kana = 0;
    for (auto _ : state)
        kana = reader->read(text).size();
    g_hugeReadingMemory = peakResidentMb() - before;
    state.counters["kana_bytes"] = static_cast<double>(kana);
    state.counters["peak_growth_MB"] = g_hugeReadingMemory;
}
BENCHMARK(BM_ReadHugeEntry)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SpeakHugeEntry(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    const std::string text = hugeEntry();
    // Each call finds the one before still being read or spoken.
    g_worstHugeSpeak = std::max(g_worstHugeSpeak, worstOf(state, [&] { s.engine->speak(text); }));
    s.engine->stop();
}
BENCHMARK(BM_SpeakHugeEntry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The longest text spoken, against a user's table whose surfaces are as long as allowed and
// begin like the text at every character.
void BM_ReadLongestEntry(benchmark::State& state)
{
    const auto reader = platform::KanaReader::open();
    if (!reader) {
        state.SkipWithError("no dictionary");
        return;
    }
    std::string text, surface;
    for (std::size_t i = 0; i < platform::JapaneseSpeechEngine::kMaxSpokenChars; ++i)
        text += "漢";
    std::vector<platform::Reading> table;
    for (std::size_t i = 0; i + 1 < platform::kMaxUserSurfaceChars; ++i)
        surface += "漢";
    for (const char* last : {"字", "語", "文", "方", "和"})
        table.push_back({surface + last, "カン"});
    reader->setUserReadings(table);
    g_worstLongestReading =
        std::max(g_worstLongestReading, worstOf(state, [&] { benchmark::DoNotOptimize(reader->read(text)); }));
}
BENCHMARK(BM_ReadLongestEntry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Lines of surfaces as long as allowed, as many as the largest file read holds.
void BM_LoadBigReadingFile(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    std::string file;
    const char* kanji[] = {"駅", "前", "町", "丁", "目", "山", "川", "橋", "田", "上"};
    for (std::size_t n = 0; file.size() < (std::size_t{1} << 20) - 200; ++n) {
        std::string surface;
        for (std::size_t k = n, i = 0; i < platform::kMaxUserSurfaceChars; ++i, k /= 3)
            surface += kanji[k % 10];
        file += surface + ",エキマエ\r\n";
    }
    const std::string path = s.dir.file("yomi.csv");
    std::ofstream(path, std::ios::binary) << file;
    g_worstReadingFile = std::max(g_worstReadingFile, worstOf(state, [&] { s.engine->loadUserReadings(path); }));
    s.engine->loadUserReadings(s.dir.file("none.csv"));
}
BENCHMARK(BM_LoadBigReadingFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstSampleAfterSpeak(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    platform::SdlSoundMixer& mixer = s.sound->mixer();
    double worst = 0;
    for (auto _ : state) {
        s.engine->stop();
        // Start anywhere in the device's period, as a user's click does.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + std::rand() % 23000));
        mixer.resetAudibleProbe();
        const auto t0 = Clock::now();
        s.engine->speak(kAnnouncement);
        std::optional<Clock::time_point> heard;
        const auto giveUp = t0 + std::chrono::seconds(2);
        while (!(heard = mixer.firstAudible()) && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const double seconds = std::chrono::duration<double>(heard.value_or(giveUp) - t0).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    s.engine->stop();
    state.counters["worst_ms"] = worst * 1000.0;
    g_worstFirst = std::max(g_worstFirst, worst);
}
BENCHMARK(BM_FirstSampleAfterSpeak)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_WholeAnnouncement(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    platform::SoundMixer& mixer = *s.counting;
    double worstGap = 0, played = 0, worstWakeups = 0;
    int runs = 0;
    for (auto _ : state) {
        played += playedSeconds(mixer, static_cast<std::size_t>(g_audioSeconds * platform::kMixRate));
        ++runs;
        const auto t0 = Clock::now();
        s.engine->speak(kAnnouncement);
        int32_t st = platform::SpeechEngine::kSpeaking;
        const auto giveUp = t0 + std::chrono::seconds(10);
        while ((mixer.voicePlaying() || (s.engine->state(st), st == platform::SpeechEngine::kSpeaking))
               && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        const double gap =
            s.counting->last ? static_cast<double>(s.counting->last->gapFrames.load()) / platform::kMixRate : 0;
        worstGap = std::max(worstGap, gap);
        if (const auto voice = s.counting->last ? s.counting->last->voice() : nullptr)
            worstWakeups = std::max(worstWakeups, static_cast<double>(voice->producerWaits()) / seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["audio_ms"] = g_audioSeconds * 1000.0;
    state.counters["device_ms"] = runs > 0 ? played / runs * 1000.0 : 0.0;
    state.counters["worst_gap_ms"] = worstGap * 1000.0;
    state.counters["wakeups_per_s"] = worstWakeups;
    g_worstGap = std::max(g_worstGap, worstGap);
    g_worstWakeups = std::max(g_worstWakeups, worstWakeups);
}
BENCHMARK(BM_WholeAnnouncement)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    g_worstFirstOfRun = worstFirstAnnouncementOfRun();
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    if (!setup().engine) {
        std::fprintf(stderr, "no speech engine: the dictionary or the Japanese voice is missing\n");
        return 1;
    }
    bench::BudgetReport report;
    report.check(g_worstFirst > kFirstSampleBudget, "speech heard after %.1f ms (budget %.0f ms)", g_worstFirst * 1000,
                 kFirstSampleBudget * 1000);
    report.check(g_worstFirstOfRun < 0 || g_worstFirstOfRun > kFirstOfRunBudget,
                 "the first announcement of a run heard after %.1f ms (budget %.0f ms)", g_worstFirstOfRun * 1000,
                 kFirstOfRunBudget * 1000);
    report.check(g_worstGap > kGapBudget, "a %.0f ms announcement had %.1f ms of gaps (budget %.0f ms)",
                 g_audioSeconds * 1000, g_worstGap * 1000, kGapBudget * 1000);
    report.check(g_worstWakeups > kWakeupsPerSecondBudget, "the synthesiser woke %.0f times a second (budget %.0f)",
                 g_worstWakeups, kWakeupsPerSecondBudget);
    report.check(g_worstHugeSpeak > kHugeSpeakBudget, "speaking a 4 MiB entry took %.1f ms (budget %.0f ms)",
                 g_worstHugeSpeak * 1000, kHugeSpeakBudget * 1000);
    report.check(g_worstLongestReading > kLongestReadingBudget,
                 "reading the longest spoken text took %.1f ms (budget %.0f ms)", g_worstLongestReading * 1000,
                 kLongestReadingBudget * 1000);
    report.check(g_hugeReadingMemory > kHugeReadingMemoryBudget,
                 "reading 4 MiB of kanji took %.0f MB more (budget %.0f MB)", g_hugeReadingMemory,
                 kHugeReadingMemoryBudget);
    report.check(g_worstReadingFile > kReadingFileBudget, "a 1 MiB reading file loaded in %.0f ms (budget %.0f ms)",
                 g_worstReadingFile * 1000, kReadingFileBudget * 1000);
    return report.exitCode();
}
