// Sound player budgets: an asynchronous play is heard within one device buffer (25 ms), and a
// synchronous play of a 0.5 s sound returns within 50 ms of the sound's own length, for wave,
// MP3 and MIDI files alike, and for a MIDI file of five minutes (the first MIDI play, which loads
// the soundfont, is not timed). Runs on the audio library's silent driver, whose callback keeps real
// time like a device. A wave file of ten minutes plays with little more memory than a short one
// (16 MB at most: it is decoded as it plays). The program exits non-zero when the worst play
// misses a budget.
#include "bench/BudgetReport.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "platform/audio/SdlSoundMixer.h"
#include "sound/mdlSndAPI.h"
#include "tests/support/SoundFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr double kFirstSampleBudget = 0.025;
constexpr double kSyncSlackBudget = 0.050;
constexpr double kSoundLength = 0.5;
constexpr double kLongFileMemoryBudgetMb = 16.0;
double g_worstLongFileMb = 0;

// Worst figure seen per benchmark and file kind.
constexpr int kKinds = 4;
double g_worstFirst[kKinds] = {0, 0, 0, 0};
double g_worstSyncOff[kKinds] = {0, 0, 0, 0};

using Clock = std::chrono::steady_clock;
using testing_support::TempDir;

struct Setup {
    Setup()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        testing_support::writeTone(dir.file("half.wav"), 0.5);
        testing_support::writeTone(dir.file("half.mp3"), 0.5);
        testing_support::writeMidi(dir.file("half.mid"), 0.5);
        testing_support::writeMidi(dir.file("long.mid"), 300.0);
        testing_support::writeSilentWav(dir.file("ten-minutes.wav"), 600.0);
        sound = std::make_unique<platform::ScopedSoundMixer>();
        mdlSndAPI::PlaySoundFile(dir.file("half.mid"), "S4", true, 0);
        mdlSndAPI::CloseAllSounds();
    }
    platform::Override<std::string> exe{platform::services().exePath, "/opt/tvn/TVN-30"};
    TempDir dir;
    std::unique_ptr<platform::ScopedSoundMixer> sound;
};

Setup& setup()
{
    static Setup s;
    return s;
}

const char* fileFor(int kind)
{
    static const char* const names[kKinds] = {"half.wav", "half.mp3", "half.mid", "long.mid"};
    return names[kind];
}

void BM_FirstSampleAfterAsyncPlay(benchmark::State& state, int kind)
{
    Setup& s = setup();
    platform::SdlSoundMixer& mixer = s.sound->mixer();
    const std::string path = s.dir.file(fileFor(kind));
    double worst = 0;
    for (auto _ : state) {
        mdlSndAPI::CloseAllSounds();
        mixer.resetAudibleProbe();
        // Start anywhere in the device's period, or after it has come to rest, as a user's click does.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + std::rand() % 79000));
        mixer.resetAudibleProbe();
        const auto t0 = Clock::now();
        mdlSndAPI::PlaySoundFile(path, "S1", false, 0);
        std::optional<Clock::time_point> heard;
        while (!(heard = mixer.firstAudible()))
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const double seconds = std::chrono::duration<double>(*heard - t0).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000.0;
    g_worstFirst[kind] = std::max(g_worstFirst[kind], worst);
    mdlSndAPI::CloseAllSounds();
}
BENCHMARK_CAPTURE(BM_FirstSampleAfterAsyncPlay, wav, 0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_FirstSampleAfterAsyncPlay, mp3, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_FirstSampleAfterAsyncPlay, mid, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(BM_FirstSampleAfterAsyncPlay, long_mid, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_SyncPlayOfHalfSecond(benchmark::State& state, int kind)
{
    Setup& s = setup();
    const std::string path = s.dir.file(fileFor(kind));
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        mdlSndAPI::PlaySoundFile(path, "S2", true, 0);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        worst = std::max(worst, std::abs(seconds - kSoundLength));
        state.SetIterationTime(seconds);
    }
    state.counters["worst_off_ms"] = worst * 1000.0;
    g_worstSyncOff[kind] = std::max(g_worstSyncOff[kind], worst);
    mdlSndAPI::CloseAllSounds();
}
BENCHMARK_CAPTURE(BM_SyncPlayOfHalfSecond, wav, 0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK_CAPTURE(BM_SyncPlayOfHalfSecond, mp3, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK_CAPTURE(BM_SyncPlayOfHalfSecond, mid, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

// The resident memory now, in MB.
double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_MemoryOfATenMinuteWav(benchmark::State& state)
{
    Setup& s = setup();
    const std::string path = s.dir.file("ten-minutes.wav");
    double worst = 0;
    for (auto _ : state) {
        mdlSndAPI::CloseAllSounds();
        const double before = residentMb();
        mdlSndAPI::PlaySoundFile(path, "S1", false, 0);
        double grown = 0;
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            grown = std::max(grown, residentMb() - before);
        }
        worst = std::max(worst, grown);
    }
    state.counters["worst_growth_mb"] = worst;
    g_worstLongFileMb = std::max(g_worstLongFileMb, worst);
    mdlSndAPI::CloseAllSounds();
}
BENCHMARK(BM_MemoryOfATenMinuteWav)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_MixerStart(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        platform::SdlSoundMixer mixer;
        benchmark::DoNotOptimize(mixer.midiReady());
    }
}
BENCHMARK(BM_MixerStart)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    bench::BudgetReport report;
    for (int kind = 0; kind < kKinds; ++kind) {
        report.check(g_worstFirst[kind] > kFirstSampleBudget, "%s heard after %.1f ms (budget %.0f ms)", fileFor(kind),
                     g_worstFirst[kind] * 1000, kFirstSampleBudget * 1000);
        report.check(g_worstSyncOff[kind] > kSyncSlackBudget,
                     "synchronous %s off its length by %.1f ms (budget %.0f ms)", fileFor(kind),
                     g_worstSyncOff[kind] * 1000, kSyncSlackBudget * 1000);
    }
    report.check(g_worstLongFileMb > kLongFileMemoryBudgetMb, "a ten-minute wave file took %.1f MB to play (budget %.0f MB)",
                 g_worstLongFileMb, kLongFileMemoryBudgetMb);
    return report.exitCode();
}
