// A scoped override puts back whatever the slot held before it, however the overrides nest.
#include "platform/runtime/Override.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(Override, PutsBackThePreviousValueInnermostFirst)
{
    std::string path = "/usr/bin/TVN-30";
    std::function<int()> clock;
    int* pointer = nullptr;
    int a = 1, b = 2;
    {
        // Each override needs a name: an unnamed temporary would end at the semicolon and put the
        // old value back at once.
        const platform::Override outer(path, "/opt/a/TVN-30");
        const platform::Override outerClock(clock, [] { return 1; });
        const platform::Override outerPointer(pointer, &a);
        {
            // A std::string here, a literal in the outer one: both kinds of value must fit the
            // same slot.
            const platform::Override inner(path, std::string("/opt/b/TVN-30"));
            const platform::Override innerClock(clock, [] { return 2; });
            const platform::Override innerPointer(pointer, &b);
            EXPECT_EQ(path, "/opt/b/TVN-30");
            EXPECT_EQ(clock(), 2);
            EXPECT_EQ(pointer, &b);
        }
        // The inner overrides ended at the brace, so path steps back from b to a, not straight to
        // /usr/bin.
        EXPECT_EQ(path, "/opt/a/TVN-30");
        EXPECT_EQ(clock(), 1);
        EXPECT_EQ(pointer, &a);
    }
    EXPECT_EQ(path, "/usr/bin/TVN-30");
    // Empty is a previous value too, so clock must not keep the lambda returning 1.
    EXPECT_FALSE(clock);
    EXPECT_EQ(pointer, nullptr);
}

} // namespace
