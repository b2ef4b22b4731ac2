// Budgets of the display widgets: a stop name of eight characters laid out (rendered and
// sampled) within 0.5 ms, a digit redraw, and a twelve-character name scrolling for 10 seconds
// on at most 1 % of one core. The program exits non-zero when a budget is missed.
#include "platform/qt/Runtime.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Process-wide CPU time, so work on other threads counts too and the result can outrun the wall
// clock. It means something only as the difference of two calls.
double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Benchmark functions have no return value, so misses collect here and main turns them into the
// exit code.
int missed = 0;

// A value equal to the budget passes. A miss is reported and counted but does not stop the run, so
// the later benchmarks still report.
void checkBudget(double value, double budget, const char* what)
{
    if (value > budget) {
        ++missed;
        std::fprintf(stderr, "budget missed: %s: %.3f (budget %.3f)\n", what, value, budget);
    }
}

void BM_SetChimeiEightCharacters(benchmark::State& state)
{
    ChimeiCtl_C2 ctl;
    const std::string name = "中央公園南口広場";
    ctl.SetChimei(name); // the first rendering loads the faces
    // The clock starts after the warm-up call, which keeps the loading of the faces out of the
    // average.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        ctl.SetChimei(name);
    // Mean over all iterations, valid only after the loop: 1000 calls in 400 ms give 0.4 and pass.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
                      / static_cast<double>(state.iterations());
    state.counters["ms_per_call"] = ms;
    checkBudget(ms, 0.5, "SetChimei of eight characters, ms");
}
BENCHMARK(BM_SetChimeiEightCharacters)->Unit(benchmark::kMicrosecond);

void BM_DegitRedraw(benchmark::State& state)
{
    Q_Degit d;
    d.setDegitSize(static_cast<int16_t>(state.range(0)));
    int v = 0;
    // The value runs from 0 to 9999 and wraps, so successive calls never pass the same number. The
    // time is reported without a budget.
    for (auto _ : state)
        d.setValue(v++ % 10000);
}
BENCHMARK(BM_DegitRedraw)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ScrollTwelveCharactersTenSeconds(benchmark::State& state)
{
    for (auto _ : state) {
        ChimeiCtl_C2 ctl;
        ctl.show();
        ctl.SetChimei("中央通り三丁目バス営業所");
        // Both clocks start after SetChimei, so the layout does not count as scrolling cost.
        const double cpu0 = processCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer::singleShot(10000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        // The widget's timers and paints can run only while this loop does; the single shot ends
        // it after 10 seconds.
        loop.exec();
        const double cpu = processCpuSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.SetIterationTime(wall);
        // For example, 0.05 s of CPU over 10 s of wall time is 0.5 %, inside the budget of 1 %.
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
        state.counters["scrolling"] = ctl.StopScroll() ? 0 : 1;
        checkBudget(100.0 * cpu / wall, 1.0, "CPU while a name scrolls, % of one core");
    }
}
BENCHMARK(BM_ScrollTwelveCharactersTenSeconds)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt widgets need the application object, so it is created before the benchmarks run and held
    // until main returns.
    const auto app = platform::startRuntime(argc, argv, {.offscreen = true});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return missed == 0 ? 0 : 1;
}
