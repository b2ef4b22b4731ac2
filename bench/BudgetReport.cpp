/*
 * Runs the selected benchmarks and reports missed budgets on stderr, counting them for the exit
 * code.
 */
#include "bench/BudgetReport.h"

#include <benchmark/benchmark.h>

#include <cstdarg>
#include <cstdio>

namespace bench {

bool runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize removes the arguments it knows; any left over stop the run before a benchmark
    // starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

void BudgetReport::check(bool missed, const char* format, ...)
{
    if (!missed)
        return;
    std::fputs("budget missed: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    ++missed_;
}

} // namespace bench
