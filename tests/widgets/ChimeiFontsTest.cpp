/*
 * Checks the lookups that decide how a character of a stop name is drawn. sjisFirstCode turns the
 * first character into its Shift-JIS code, and chimeiFaceFor picks the face from that code and the
 * font mode. horizontalCounterpart swaps vertical strokes and arrows, and the two characters of
 * the prefix have lookups of their own.
 */
#include "widgets/ChimeiFonts.h"

#include <gtest/gtest.h>

TEST(ChimeiFonts, FontModeTableByShiftJisCode)
{
    constexpr auto G = ChimeiFace::Gothic, M = ChimeiFace::Mincho;
    struct Case { const char* ch; ChimeiFace mode[5]; };
    // Modes 0 to 4 for: hiragana, kanji (from 0x889F), a symbol, full-width letter and digit,
    // the first kanji 亜 (0x889F), the last non-kanji code before it, single-byte letter.
    const Case cases[] = {
        {"あ", {G, M, M, G, M}}, {"駅", {G, M, G, M, M}}, {"・", {G, M, M, G, M}},
        {"Ａ", {G, M, M, G, G}}, {"１", {G, M, M, G, G}}, {"ｚ", {G, M, M, G, G}},
        {"亜", {G, M, G, M, M}}, {"ヶ", {G, M, M, G, M}}, {"A", {G, M, G, M, M}},
        {"ｱ", {G, M, G, M, M}},
    };
    for (const Case& c : cases)
        for (int mode = 0; mode <= 4; ++mode)
            EXPECT_EQ(chimeiFaceFor(mode, sjisFirstCode(c.ch)), c.mode[mode]) << c.ch << " mode " << mode;
    // Modes outside 0 to 4 give Gothic, as mode 0 does.
    for (int mode : {-1, 5, 99})
        EXPECT_EQ(chimeiFaceFor(mode, sjisFirstCode("あ")), G) << mode;
}

// A double-byte code is lead * 256 + trail, so 88 9F becomes 0x889F. A single byte stands for
// itself, and an empty text gives -1, which no character has.
TEST(ChimeiFonts, ShiftJisCodeOfTheFirstCharacter)
{
    EXPECT_EQ(sjisFirstCode("亜"), 0x889F);
    EXPECT_EQ(sjisFirstCode("０"), 0x824F);
    EXPECT_EQ(sjisFirstCode("ｚ"), 0x829A);
    EXPECT_EQ(sjisFirstCode("AB"), 'A');
    EXPECT_EQ(sjisFirstCode("ｱ"), 0xB1);
    EXPECT_EQ(sjisFirstCode(""), -1);
}

TEST(ChimeiFonts, VerticalStrokesAndArrowsHaveHorizontalCounterparts)
{
    EXPECT_EQ(horizontalCounterpart("丨"), "ー");
    EXPECT_EQ(horizontalCounterpart("｜"), "－");
    EXPECT_EQ(horizontalCounterpart("↓"), "→");
    EXPECT_EQ(horizontalCounterpart("↑"), "←");
    EXPECT_EQ(horizontalCounterpart("駅"), "駅");
    // Only a piece that is exactly one such character is replaced.
    EXPECT_EQ(horizontalCounterpart("↑↑"), "↑↑");
}

TEST(ChimeiFonts, PrefixFaces)
{
    const int modes[] = {0, 1, 2, 3};
    const ChimeiFace tsugi[] = {ChimeiFace::Gothic, ChimeiFace::Gothic, ChimeiFace::Mincho, ChimeiFace::Mincho};
    const ChimeiFace wa[] = {ChimeiFace::Gothic, ChimeiFace::Mincho, ChimeiFace::Mincho, ChimeiFace::Gothic};
    for (int m : modes) {
        EXPECT_EQ(tsugiFace(m), tsugi[m]) << m;
        EXPECT_EQ(waFace(m), wa[m]) << m;
    }
    // Here a mode outside 0 to 3 gives no face at all, so callers must test the result before
    // using it.
    EXPECT_FALSE(tsugiFace(4).has_value());
    EXPECT_FALSE(waFace(-1).has_value());
}
