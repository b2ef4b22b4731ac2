#include "platform/runtime/Version.h"
#include "widgets/DegitFormat.h"

#include <gtest/gtest.h>

// Older platforms get one extra pixel and regular type; this one, whatever its numbers, bold digits
// without extra spacing.
TEST(Version, DigitSpacingAndWeightFollowThePlatform)
{
    platform::OsVersionInfo self;
    ASSERT_TRUE(platform::GetVersionExA(self));
    struct Case { uint32_t id, major; int extra; bool bold; };
    const Case cases[] = {{1, 4, 1, false},
                          {1, 5, 1, false},
                          {2, 4, 1, false},
                          {2, 5, 0, true},
                          {2, 10, 0, true},
                          {self.dwPlatformId, self.dwMajorVersion, 0, true}}; // this platform's own answer
    for (const Case& c : cases) {
        const DegitRendering r = degitRenderingFor(c.id, c.major);
        EXPECT_EQ(r.charExtra, c.extra) << c.id << "/" << c.major;
        EXPECT_EQ(r.bold, c.bold) << c.id << "/" << c.major;
    }
}
