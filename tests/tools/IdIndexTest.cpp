// Ids found again after the table grew many times, duplicates refused, absent ids not found.
#include "tools/hy3conv/IdIndex.h"

#include <gtest/gtest.h>

TEST(IdIndex, FindsEveryIdItWasGivenAndNoOther)
{
    gtfs::IdIndex index;
    EXPECT_EQ(index.find("S1"), gtfs::kNone);
    for (uint32_t i = 0; i < 20000; ++i)
        ASSERT_TRUE(index.insert("S" + std::to_string(i), i * 3));
    EXPECT_TRUE(index.insert("", 7)); // an empty id is an id like any other
    for (uint32_t i = 0; i < 20000; ++i)
        ASSERT_EQ(index.find("S" + std::to_string(i)), i * 3);
    EXPECT_FALSE(index.insert("S5", 1));
    EXPECT_EQ(index.find("S5"), 15u);
    EXPECT_EQ(index.find(""), 7u);
    EXPECT_EQ(index.find("S20000"), gtfs::kNone);
    EXPECT_EQ(index.find("s1"), gtfs::kNone);
}
