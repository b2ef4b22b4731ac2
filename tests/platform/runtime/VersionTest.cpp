#include "platform/runtime/Version.h"
#include "widgets/DegitFormat.h"

#include <gtest/gtest.h>

// What the digits make of this platform's answer, whatever the numbers in it.
TEST(Version, ThisPlatformsAnswerGivesBoldDigitsWithoutExtraSpacing)
{
    platform::OsVersionInfo info;
    ASSERT_TRUE(platform::GetVersionExA(info));
    const DegitRendering r = degitRenderingFor(info.dwPlatformId, info.dwMajorVersion);
    EXPECT_EQ(r.charExtra, 0);
    EXPECT_TRUE(r.bold);
}

TEST(Version, OlderPlatformsGetOneExtraPixelAndRegularType)
{
    struct Case { uint32_t id, major; int extra; bool bold; };
    const Case cases[] = {{1, 4, 1, false}, {1, 5, 1, false}, {2, 4, 1, false}, {2, 5, 0, true}, {2, 10, 0, true}};
    for (const Case& c : cases) {
        const DegitRendering r = degitRenderingFor(c.id, c.major);
        EXPECT_EQ(r.charExtra, c.extra) << c.id << "/" << c.major;
        EXPECT_EQ(r.bold, c.bold) << c.id << "/" << c.major;
    }
}
