/*
 * Pins down the rules that turn a value into digit-cell text, without a control. The first test
 * runs values through zero mode, zero fill, shift and the cut to the cell count together; the
 * others take the number text, the setter limits and the cell sizes and faces apart.
 */
#include "widgets/DegitFormat.h"

#include <gtest/gtest.h>

TEST(DegitFormat, ZeroModesFillShiftAndCut)
{
    struct Case {
        DegitValue v;
        int zeroMode, fillZero, shift, keta;
        const char* shown;
    };
    // Mode 0 blanks a number 0, 1 shows it, 2 blanks it but shows -1 as 0, and 3 shows both as 0;
    // -1 and 4 leave the number as it is. The text "0" is not blanked in mode 0. Shift adds spaces
    // on the right, then the last `keta` characters stay: 5 with fill 3 and shift 2 goes "005",
    // "005  ", "05  ". The cut counts characters, not bytes.
    const Case cases[] = {
        {0, 0, 0, 0, 4, ""},        {"", 0, 0, 0, 4, ""},        {-1, 0, 0, 0, 4, "-1"},
        {0, 1, 0, 0, 4, "0"},       {"", 1, 0, 0, 4, "0"},       {-1, 1, 0, 0, 4, "-1"},
        {-1, 2, 0, 0, 4, "0"},      {0, 2, 0, 0, 4, ""},         {"", 2, 0, 0, 4, ""},
        {-1, 3, 0, 0, 4, "0"},      {0, 3, 0, 0, 4, "0"},        {"", 3, 0, 0, 4, "0"},
        {0, -1, 0, 0, 4, "0"},      {-1, -1, 0, 0, 4, "-1"},     {0, 4, 0, 0, 4, "0"},
        {5, 0, 3, 0, 4, "005"},     {-5, 0, 3, 0, 4, "-005"},    {25, 0, 0, 1, 4, "25 "},
        {12345, 0, 0, 0, 4, "2345"}, {" ", 0, 0, 0, 4, " "},     {" ", 0, 3, 0, 4, " "},
        {"123", 0, 0, 0, 4, "123"}, {"12", 0, 3, 0, 4, "012"},   {"ab", 0, 3, 0, 4, "ab"},
        {2.5, 0, 0, 0, 4, "2.5"},   {2.5, 0, 3, 0, 4, "003"},    {5, 0, 9, 0, 4, "0005"},
        {5, 0, 3, 2, 4, "05  "},    {5, 0, 0, 9, 4, "    "},     {"8888", 0, 0, 0, 2, "88"},
        {7, 0, 0, 0, 0, ""},        {"0", 0, 0, 0, 4, "0"},      {"駅前バス", 0, 0, 0, 2, "バス"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(degitCellText(c.v, c.zeroMode, c.fillZero, c.shift, c.keta), c.shown)
            << c.v.toText() << " mode " << c.zeroMode << " fill " << c.fillZero << " shift " << c.shift;
}

TEST(DegitFormat, NumberTextIsTheShortestDecimalForm)
{
    EXPECT_EQ(numberText(9), "9");
    EXPECT_EQ(numberText(-1), "-1");
    EXPECT_EQ(numberText(2.5), "2.5");
    EXPECT_EQ(numberText(-0.0), "0");
    // The sum is slightly above 0.3 as a double, so the text must not carry all its digits.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_TRUE(readsAsNumber(" 12 "));
    EXPECT_TRUE(readsAsNumber("-3.5"));
    EXPECT_FALSE(readsAsNumber(""));
    EXPECT_FALSE(readsAsNumber(" "));
    EXPECT_FALSE(readsAsNumber("1a"));
    EXPECT_FALSE(readsAsNumber("-"));
}

TEST(DegitFormat, SetterLimits)
{
    // Fill is capped at the cell count and shift at one less, so one cell stays for the value;
    // with 0 cells shift is 0, not -1.
    EXPECT_EQ(limitFillZero(9, 4), 4);
    EXPECT_EQ(limitFillZero(2, 4), 2);
    EXPECT_EQ(limitShift(-2, 4), 0);
    EXPECT_EQ(limitShift(9, 4), 3);
    EXPECT_EQ(limitShift(5, 0), 0);
    EXPECT_EQ(limitZeroMode(4), 0);
    EXPECT_EQ(limitZeroMode(3), 3);
    EXPECT_EQ(limitZeroMode(-1), -1);
    for (int16_t k : std::initializer_list<int16_t>{0, -3, 16, 300})
        EXPECT_EQ(limitKeta(k), 4) << k;
    for (int16_t k : std::initializer_list<int16_t>{1, 15})
        EXPECT_EQ(limitKeta(k), k);
    for (int16_t s : std::initializer_list<int16_t>{0, 4, 7, -1})
        EXPECT_EQ(limitDegitSize(s), 0) << s;
    for (int16_t s : std::initializer_list<int16_t>{1, 2, 3})
        EXPECT_EQ(limitDegitSize(s), s);
}

TEST(DegitFormat, SizeClassesAndFaces)
{
    struct Case { int size, w, h, pt; };
    // The class number does not follow the size: 3 is the smallest cell. Size 7 measures like 0.
    for (const Case& c : {Case{0, 13, 20, 18}, Case{1, 17, 26, 24}, Case{2, 19, 29, 27}, Case{3, 11, 15, 14},
                          Case{7, 13, 20, 18}}) {
        const DegitCell cell = degitCell(c.size);
        EXPECT_EQ(cell.width, c.w);
        EXPECT_EQ(cell.height, c.h);
        EXPECT_EQ(cell.points, c.pt);
    }
    EXPECT_STREQ(degitFaceName(0), "Q_DegitA");
    EXPECT_STREQ(degitFaceName(1), "Q_DegitB");
    EXPECT_STREQ(degitFaceName(2), "Q_DegitC");
    EXPECT_STREQ(degitFaceName(-5), "Q_DegitA");
}
