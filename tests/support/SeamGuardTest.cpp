// The guard every test program runs under: a double left in a slot, whether a test body, a
// suite's set-up, an environment or the program's start-up put it there, is named and fails
// the run; doubles installed with platform::Override never are, also after a failed ASSERT.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ProbeRun {
    int exitCode = -1;
    std::string output;
};

// Runs the probe's tests that match filter, with envPrefix ("NAME=1 ") before the command.
ProbeRun runProbe(const std::string& filter, const std::string& envPrefix = "")
{
    const std::string command = envPrefix + "'" TVN_SEAM_PROBE "' --gtest_filter='" + filter + "' 2>&1";
    ProbeRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SeamGuard, NamesEveryDoubleLeftBehindAndFailsTheRun)
{
    struct Case {
        const char* filter;
        const char* env;
        const char* report;
    };
    const Case cases[] = {
        {"LeavesADouble.AssignedInTheBody", "",
         "LeavesADouble.AssignedInTheBody left a double in place of: clock, exePath"},
        {"LeavesADouble.DialogAssignedInTheBody", "",
         "LeavesADouble.DialogAssignedInTheBody left a double in place of: version box"},
        {"SuiteDouble.*", "", "SuiteDouble.InstalledByTheSuite left a double in place of: messages"},
        {"KeepsTheRule.OverridesOfEveryKind", "TVN_PROBE_DOUBLE_IN_ENVIRONMENT=1 ",
         "KeepsTheRule.OverridesOfEveryKind left a double in place of: waits"},
        {"KeepsTheRule.OverridesOfEveryKind", "TVN_PROBE_DOUBLE_AT_START=1 ",
         "the program's start-up left a double in place of: shell"},
    };
    for (const Case& c : cases) {
        const ProbeRun run = runProbe(c.filter, c.env);
        EXPECT_EQ(run.exitCode, 1) << c.env << c.filter << "\n" << run.output;
        EXPECT_NE(run.output.find(c.report), std::string::npos) << c.env << c.filter << "\n" << run.output;
        EXPECT_EQ(run.output.find("left a double"), run.output.rfind("left a double"))
            << c.env << c.filter << ": reported once\n"
            << run.output;
    }
}

TEST(SeamGuard, OverridesPassAndAFailedAssertLeavesNoDouble)
{
    const ProbeRun kept = runProbe("KeepsTheRule.OverridesOfEveryKind");
    EXPECT_EQ(kept.exitCode, 0) << kept.output;
    EXPECT_NE(kept.output.find("[  PASSED  ] 1 test"), std::string::npos) << kept.output;

    const ProbeRun failed = runProbe("KeepsTheRule.FailsWithAnOverrideInPlace");
    EXPECT_EQ(failed.exitCode, 1) << failed.output;
    EXPECT_NE(failed.output.find("failing on purpose"), std::string::npos) << failed.output;
    EXPECT_EQ(failed.output.find("left a double"), std::string::npos) << failed.output;
}

} // namespace
