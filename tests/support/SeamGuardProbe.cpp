// Tests that break the seam rule on purpose, each run on its own by SeamGuardTest through the
// guard every test program runs under. Not a test program of the suite: its run must fail.
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "reslib/Dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class NoShell : public platform::ShellService {
public:
    void openFolder(const std::string&) override {}
};
NoShell noShell;

class NoMessages : public platform::MessageService {
public:
    platform::MsgAnswer show(const platform::Message&) override { return platform::MsgAnswer::Ok; }
};
NoMessages noMessages;

class NoWaits : public platform::WaitService {
public:
    void sleep(int) override {}
    void doEvents() override {}
};
NoWaits noWaits;

// A double put in place before main when the run asks for it.
[[maybe_unused]] const bool atStart = [] {
    if (std::getenv("TVN_PROBE_DOUBLE_AT_START"))
        platform::services().shell = &noShell;
    return true;
}();

TEST(LeavesADouble, AssignedInTheBody)
{
    platform::services().clock = [] { return platform::LocalDateTime{}; };
    platform::services().exePath = "/opt/board/TVN-30";
}

TEST(LeavesADouble, DialogAssignedInTheBody)
{
    reslib::dialogs().version = [](QWidget*, int, const std::string&) {};
}

class SuiteDouble : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::services().messages = &noMessages; }
    static void TearDownTestSuite() { platform::services().messages = nullptr; }
};

TEST_F(SuiteDouble, InstalledByTheSuite) {}

class EnvironmentDouble : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (std::getenv("TVN_PROBE_DOUBLE_IN_ENVIRONMENT"))
            platform::services().waits = &noWaits;
    }
};
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new EnvironmentDouble);

TEST(KeepsTheRule, OverridesOfEveryKind)
{
    const platform::Override shell(platform::services().shell, &noShell);
    const platform::Override exe(platform::services().exePath, "/opt/board/TVN-30");
    const platform::Override clock(platform::services().clock, [] { return platform::LocalDateTime{}; });
    const platform::Override box(reslib::dialogs().version, [](QWidget*, int, const std::string&) {});
}

TEST(KeepsTheRule, FailsWithAnOverrideInPlace)
{
    const platform::Override shell(platform::services().shell, &noShell);
    ASSERT_TRUE(false) << "failing on purpose";
}

} // namespace
