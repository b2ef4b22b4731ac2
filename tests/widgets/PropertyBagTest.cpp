/*
 * Checks that a bag stores a value only when it differs from the default passed with it, and that
 * reading falls back to the caller's default when an entry is missing or of no use.
 */
#include "widgets/PropertyBag.h"

#include <gtest/gtest.h>

TEST(PropertyBag, SavesOnlyValuesThatDifferFromTheirDefaultsInWritingOrder)
{
    PropertyBag bag;
    bag.WriteProperty("Keta", int64_t{4}, int64_t{4});
    bag.WriteProperty("Value", std::string("123"), 0.0);
    bag.WriteProperty("Zero", 0.0, int64_t{0}); // a number 0 is the integer default 0
    bag.WriteProperty("UserSet", false, true);
    ASSERT_EQ(bag.Entries().size(), 2u);
    EXPECT_EQ(bag.Entries()[0].first, "Value");
    // The default belongs to the call, so a later write can also take an entry out.
    EXPECT_EQ(bag.Entries()[1].first, "UserSet");
    // Writing the default again removes the entry.
    bag.WriteProperty("Value", 0.0, 0.0);
    EXPECT_FALSE(bag.Contains("Value"));
}

TEST(PropertyBag, MissingOrUnusableValuesReadAsTheDefault)
{
    // An integer beyond the range is clamped, 99999 to 32767, not replaced by the default. A
    // double is read as an integer only if whole: 2.0 gives 2, 2.5 gives the default 5.
    const PropertyBag bag{{"Keta", int64_t{99999}}, {"Speed", 2.0}, {"Half", 2.5}, {"Text", std::string("x")},
                          {"Bold", true},           {"Neg", int64_t{-2147483647 - 1}}};
    EXPECT_EQ(bag.ReadInt("Keta", 4, -32768, 32767), 32767);
    EXPECT_EQ(bag.ReadInt("Speed", 5, -32768, 32767), 2);
    EXPECT_EQ(bag.ReadInt("Half", 5, -32768, 32767), 5);
    EXPECT_EQ(bag.ReadInt("Text", 5, -32768, 32767), 5);
    EXPECT_EQ(bag.ReadInt("Missing", 5, -32768, 32767), 5);
    EXPECT_TRUE(bag.ReadBool("Bold", false));
    EXPECT_TRUE(bag.ReadBool("Missing", true));
    EXPECT_EQ(bag.ReadColor("Neg", 7), 0x80000000u); // a signed colour keeps its bits
    EXPECT_EQ(bag.ReadColor("Text", 7), 7u);
    EXPECT_EQ(std::get<std::string>(bag.ReadProperty("Text", 0.0)), "x");
}
