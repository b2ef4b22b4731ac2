// Test main for tests without windows.
#include "tests/support/SeamGuard.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return testing_support::runAllTests();
}
