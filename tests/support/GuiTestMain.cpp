// Test main for window tests: the program's runtime (platform/qt/Runtime.h) on the offscreen
// platform. Each test installs the doubles it needs; a double left in place when a test ends
// fails the run (SeamGuard). The user's home and configuration folder are a private folder,
// so that no test reads or writes a real user's settings.
#include "platform/qt/Runtime.h"
#include "tests/support/SeamGuard.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const testing_support::TempDir home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const auto app = platform::startRuntime(argc, argv, {.offscreen = true});
    return testing_support::runAllTests();
}
