// The session bus address used when none is set: the runtime folder's standard socket, never
// an address that would make the bus library start a bus of its own.
#include "platform/runtime/SessionBus.h"

#include <gtest/gtest.h>

TEST(SessionBus, FallbackIsTheStandardSocketEscapedAsAnAddress)
{
    struct Case { const char* runtimeDir; unsigned uid; const char* address; };
    const Case cases[] = {
        {"/run/user/1000", 1000, "unix:path=/run/user/1000/bus"},
        {"", 1001, "unix:path=/run/user/1001/bus"},
        {"/tmp/a b,c=d;運", 0, "unix:path=/tmp/a%20b%2cc%3dd%3b%e9%81%8b/bus"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::sessionBusFallback(c.runtimeDir, c.uid), c.address) << c.runtimeDir;
}
