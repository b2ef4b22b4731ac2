// Test main for window tests: the program's runtime (platform/Runtime.h) on the offscreen
// platform. Each test installs the doubles it needs; a double left in place when a test ends
// fails the run (SeamGuard).
#include "platform/Runtime.h"
#include "tests/support/SeamGuard.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const auto app = platform::startRuntime(argc, argv, {.offscreen = true});
    return testing_support::runAllTests();
}
