#pragma once
// What the benchmark programs share: running the benchmarks the command line selects, and
// judging the figures against their budgets, each miss said on stderr and all in the exit code.

namespace bench {

/// Runs the benchmarks the command line selects; false when it holds an argument the
/// benchmark library does not know (which the library has reported).
bool runBenchmarks(int& argc, char** argv);

/// The budgets a run missed.
class BudgetReport {
public:
    /// When `missed`, says "budget missed: " and the printf-formatted text on stderr and counts it.
    void check(bool missed, const char* format, ...) __attribute__((format(printf, 3, 4)));
    /// 0 when every budget was kept, 1 when one was missed.
    int exitCode() const { return missed_ == 0 ? 0 : 1; }

private:
    int missed_ = 0;
};

} // namespace bench
