// Test main for tests without windows.
#include "platform/runtime/SessionBus.h"
#include "tests/support/SeamGuard.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    platform::useStandardSessionBus(); // the sound mixer tests open the audio device
    ::testing::InitGoogleTest(&argc, argv);
    return testing_support::runAllTests();
}
