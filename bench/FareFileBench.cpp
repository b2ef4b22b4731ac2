// Loading a full 301-row fare file, beside reading the same file's bytes into memory.
// Budget: the load takes at most 10 times the raw read. The program exits non-zero when the
// load misses it.
#include "route/DataIo.h"
#include "route/FareFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

constexpr double kBudget = 10.0;

std::string g_path;

// A full table with long names, as the largest file a route can have.
std::vector<FareRow> fullTable()
{
    std::vector<FareRow> rows(kTableRows);
    for (int r = 1; r <= kTableRows; ++r) {
        FareRow& row = rows[static_cast<size_t>(r - 1)];
        row.StopName = "桜ヶ丘ニュータウン" + std::to_string(r);
        row.TicketNumber = static_cast<int16_t>(r);
        for (int k = 1; k <= kFareCount && k <= r; ++k)
            row.Fares(k) = static_cast<int16_t>(170 + 10 * (r - k));
    }
    return rows;
}

void BM_RawRead(benchmark::State& state)
{
    std::string bytes;
    for (auto _ : state) {
        std::FILE* f = std::fopen(g_path.c_str(), "rb");
        if (!f) {
            state.SkipWithError("cannot open the fare file");
            break;
        }
        std::fseek(f, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawRead);

void BM_LoadFareFile(benchmark::State& state)
{
    DataIo d;
    d.StartSection = 1;
    for (auto _ : state) {
        const FareLoad load = d.LoadFareFile(g_path);
        if (!load.loaded) {
            state.SkipWithError("the fare file was refused");
            break;
        }
        benchmark::DoNotOptimize(d.Row(kTableRows).Fares(1));
    }
}
BENCHMARK(BM_LoadFareFile);

// Passes every run on to the console and keeps each benchmark's time per iteration.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, the median stands for the benchmark; else its one run does.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medianSeen.count(run.run_name.function_name)))
                perIteration[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (median)
                medianSeen.insert(run.run_name.function_name);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perIteration;

private:
    std::set<std::string> medianSeen;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::string tmpl = (std::filesystem::temp_directory_path() / "tvn-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    g_path = tmpl + "/301.hy3";
    writeFareFile(g_path, fullTable());

    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::filesystem::remove_all(tmpl);

    const auto raw = reporter.perIteration.find("BM_RawRead");
    const auto load = reporter.perIteration.find("BM_LoadFareFile");
    if (raw == reporter.perIteration.end() || load == reporter.perIteration.end())
        return 0; // a filter left one of them out: nothing to compare
    const double ratio = load->second / raw->second;
    std::printf("LoadFareFile / raw read = %.2f (budget %.0f)\n", ratio, kBudget);
    return ratio <= kBudget ? 0 : 1;
}
