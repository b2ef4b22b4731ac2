// Sound player budgets: an asynchronous play is heard within one device buffer (25 ms), and a
// synchronous play of a 0.5 s sound returns within 50 ms of the sound's own length. Runs on the
// audio library's silent driver, whose callback keeps real time like a device.
#include "platform/ExePath.h"
#include "platform/SdlSoundMixer.h"
#include "sound/mdlSndAPI.h"
#include "tests/support/SoundFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::TempFolder;

struct Setup {
    Setup()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::setExePathForTesting("/opt/tvn", "TVN-30");
        testing_support::writeTone(dir.path("half.wav"), 0.5);
        testing_support::writeTone(dir.path("half.mp3"), 0.5);
        testing_support::writeMidi(dir.path("half.mid"), 0.5);
        sound = std::make_unique<platform::ScopedSoundMixer>();
    }
    TempFolder dir;
    std::unique_ptr<platform::ScopedSoundMixer> sound;
};

Setup& setup()
{
    static Setup s;
    return s;
}

const char* fileFor(int kind) { return kind == 0 ? "half.wav" : kind == 1 ? "half.mp3" : "half.mid"; }

void BM_FirstSampleAfterAsyncPlay(benchmark::State& state)
{
    Setup& s = setup();
    platform::SdlSoundMixer& mixer = s.sound->mixer();
    const std::string path = s.dir.path(fileFor(static_cast<int>(state.range(0))));
    double worst = 0;
    for (auto _ : state) {
        mdlSndAPI::CloseAllSounds();
        mixer.resetAudibleProbe();
        // Start anywhere in the device's period, as a user's click does.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + std::rand() % 23000));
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
    mdlSndAPI::CloseAllSounds();
}
BENCHMARK(BM_FirstSampleAfterAsyncPlay)->ArgName("wav0_mp3_1_mid2")->DenseRange(0, 2)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_SyncPlayOfHalfSecond(benchmark::State& state)
{
    Setup& s = setup();
    const std::string path = s.dir.path(fileFor(static_cast<int>(state.range(0))));
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        mdlSndAPI::PlaySoundFile(path, "S2", true, 0);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_over_ms"] = (worst - 0.5) * 1000.0;
    mdlSndAPI::CloseAllSounds();
}
BENCHMARK(BM_SyncPlayOfHalfSecond)->ArgName("wav0_mp3_1_mid2")->DenseRange(0, 2)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(12);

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

BENCHMARK_MAIN();
