// Rendering single characters and the prefix into LED dots.
#include "platform/qt/Fonts.h"
#include "platform/qt/TextSurface.h"
#include "platform/qt/VbColor.h"
#include "tests/widgets/ChimeiTestSupport.h"
#include "widgets/ChimeiFonts.h"

#include <climits>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

constexpr uint32_t kBack = ChimeiCtl_C2::kDefaultBackColor;

// The scratch rendering of `text` as the control makes it: black pixels are ink.
platform::TextSurface scratch(const QString& face, const QString& text, int em = kChimeiEmPixels, int y = 0)
{
    // The sample grid is 18 columns by 19 rows. It starts out white, so a pixel equal to 0 can
    // only come from the text drawn on it.
    platform::TextSurface s(QSize(kChimeiSampleColumns, kChimeiSampleRows), 0x00FFFFFF);
    s.selectFont(face, em, false);
    s.drawText(0, y, text, 0);
    return s;
}

// Builds the setup callback that piecePattern runs on its control. The mode is captured by value,
// so the lambda stays valid after this function returns.
auto fontMode(int m) { return [m](ChimeiCtl_C2& c) { c.setFontMode(static_cast<int16_t>(m)); }; }

} // namespace

TEST(ChimeiDraw, EveryBlackScratchPixelBecomesATwoByTwoDotOnAThreePixelPitch)
{
    const platform::TextSurface s = scratch(platform::kGothic, QStringLiteral("駅"));
    const QImage strip = piecePattern("駅");
    const QRgb fore = platform::fromVbColor(ChimeiCtl_C2::kStripForeColor).rgb();
    const QRgb back = platform::fromVbColor(kBack).rgb();
    int dots = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            // Scratch pixel (5, 2) must light strip columns 15 and 16 in rows 6 and 7, leaving
            // column 17 and row 8 as the gap. The x < 54 test comes first because x / 3 would
            // otherwise run past the 18 scratch columns.
            const bool inDot = x < 54 && x % 3 < 2 && y % 3 < 2 && s.pixel(x / 3, y / 3) == 0;
            EXPECT_EQ(strip.pixel(x, y), inDot ? fore : back) << x << "," << y;
            // Counts a dot only at its top left pixel, so the four pixels of a dot add one. The
            // minimum below keeps two blank renderings from passing as equal.
            dots += inDot && x % 3 == 0 && y % 3 == 0;
        }
    EXPECT_GT(dots, 50);
}

TEST(ChimeiDraw, InkAtTheScratchEdgesStaysInsideTheCellAndTheStrip)
{
    // A full block inks the whole scratch cell: at most 18 dots a line, nothing past x = 53,
    // and nothing past the strip's last row.
    for (const char* piece : {"■", "█"}) {
        const auto ink = inkOf(piecePattern(piece), kBack);
        ASSERT_FALSE(ink.empty()) << piece;
        for (const auto& [x, y] : ink) {
            // The eighteenth dot starts at 17 * 3 = 51 and is two pixels wide, so column 52 is the
            // last that can hold ink.
            EXPECT_LT(x, 53) << piece;
            EXPECT_LT(y, ChimeiCtl_C2::kHeight) << piece;
        }
    }
}

TEST(ChimeiDraw, EmptyPieceClearsTheScratchCellAndDrawsNothing)
{
    ChimeiCtl_C2 c;
    std::string piece = "駅";
    int32_t x = 0, y = 0;
    c.DrawDot54(x, y, piece);
    // A deep copy, so the second draw cannot alter the image it is compared with. Drawing 駅 first
    // also gives the empty piece something to clear from the scratch picture.
    const QImage before = c.Picture1()->surface().image().copy();
    std::string empty;
    c.DrawDot54(x, y, empty);
    EXPECT_EQ(c.Picture1()->surface().image(), before);
    EXPECT_TRUE(inkOf(c.Picture3()->surface().image(), 0x00FFFFFF).empty());
}

TEST(ChimeiDraw, VerticalPiecesAreDrawnAndWrittenBackAsHorizontalOnes)
{
    const std::pair<const char*, const char*> cases[] = {{"丨", "ー"}, {"｜", "－"}, {"↓", "→"}, {"↑", "←"}};
    for (const auto& [vertical, horizontal] : cases) {
        ChimeiCtl_C2 c;
        std::string piece = vertical;
        int32_t x = 0, y = 0;
        c.DrawDot54(x, y, piece);
        // DrawDot54 takes the piece by reference and replaces it, so a caller's string holds the
        // horizontal character afterwards.
        EXPECT_EQ(piece, horizontal);
        EXPECT_EQ(c.Picture1()->surface().image(), piecePattern(horizontal)) << vertical;
        // The equality above would also hold if both pieces came out as the same middle dot, so
        // that result is ruled out here.
        EXPECT_NE(piecePattern(horizontal), piecePattern("・")) << horizontal;
    }
}

TEST(ChimeiDraw, FontModeChoosesTheFaceByShiftJisCode)
{
    const QImage gothicKana = piecePattern("あ", fontMode(0)), minchoKana = piecePattern("あ", fontMode(1));
    const QImage gothicKanji = piecePattern("駅", fontMode(0)), minchoKanji = piecePattern("駅", fontMode(1));
    const QImage gothicA = piecePattern("A", fontMode(0)), minchoA = piecePattern("A", fontMode(1));
    const QImage gothicWideA = piecePattern("Ａ", fontMode(0)), minchoWideA = piecePattern("Ａ", fontMode(1));
    // The two faces must differ for each sample character, otherwise the equalities below could
    // not tell which face was chosen.
    ASSERT_NE(gothicKana, minchoKana);
    ASSERT_NE(gothicKanji, minchoKanji);
    ASSERT_NE(gothicA, minchoA);
    ASSERT_NE(gothicWideA, minchoWideA);
    // Mode 2 draws the kana in Mincho but leaves the kanji and the half-width letter in Gothic.
    // Mode 4 turns this round for other codes: the full-width letter is Gothic, while the
    // half-width letter and the kanji are Mincho. The kana in mode 3 and the kanji in mode 9 come
    // out as in mode 0.
    EXPECT_EQ(piecePattern("あ", fontMode(2)), minchoKana);
    EXPECT_EQ(piecePattern("駅", fontMode(2)), gothicKanji);
    EXPECT_EQ(piecePattern("A", fontMode(2)), gothicA);
    EXPECT_EQ(piecePattern("Ａ", fontMode(4)), gothicWideA);
    EXPECT_EQ(piecePattern("A", fontMode(4)), minchoA);
    EXPECT_EQ(piecePattern("駅", fontMode(4)), minchoKanji);
    EXPECT_EQ(piecePattern("あ", fontMode(3)), gothicKana);
    EXPECT_EQ(piecePattern("駅", fontMode(9)), gothicKanji);
}

TEST(ChimeiDraw, PrefixSmallHaSitsFourDotsLowerInTheSecondCell)
{
    const auto small = prefixPattern([](ChimeiCtl_C2& c) { c.setTsugiwaMode(1); });
    const auto same = prefixPattern([](ChimeiCtl_C2& c) { c.setTsugiwaMode(2); });
    const QRgb colour = platform::fromVbColor(ChimeiCtl_C2::kDefaultTsugiwaColor).rgb();
    // "次" in the first cell is the same in both; "は" differs.
    EXPECT_EQ(small.copy(0, 0, 54, 56), same.copy(0, 0, 54, 56));
    EXPECT_NE(small.copy(54, 0, 54, 56), same.copy(54, 0, 54, 56));
    const platform::TextSurface ha = scratch(platform::kGothic, QStringLiteral("は"), kChimeiSmallEmPixels,
                                             kChimeiSmallOffsetY);
    // Starts beyond any row index, so the first inked row replaces it and the smallest one
    // remains.
    int topDot = 99;
    for (int sy = 0; sy < kChimeiSampleRows; ++sy)
        for (int sx = 0; sx < kChimeiSampleColumns; ++sx) {
            const bool ink = ha.pixel(sx, sy) == 0;
            // Samples the top left pixel of each dot in the second cell, which begins at x = 54.
            // Scratch pixel (2, 5) is looked up at strip pixel (60, 15).
            EXPECT_EQ(small.pixel(54 + 3 * sx, 3 * sy) == colour, ink) << sx << "," << sy;
            if (ink)
                topDot = std::min(topDot, sy);
        }
    EXPECT_GE(topDot, kChimeiSmallOffsetY);
    for (const auto& [x, y] : inkOf(small, kBack))
        EXPECT_EQ(small.pixel(x, y), colour);
}

TEST(ChimeiDraw, PrefixFontsAndBoldFollowTheirOwnSettings)
{
    // Tsugiwa mode 2 gives both characters the full size, so differences between these images come
    // from face or weight alone.
    auto prefix = [](int fontMode, bool tsugiwaBold) {
        return prefixPattern([=](ChimeiCtl_C2& c) {
            c.setTsugiwaMode(2);
            c.setTsugiwaFontMode(static_cast<int16_t>(fontMode));
            c.setTsugiwaBold(tsugiwaBold);
        });
    };
    const QImage allGothic = prefix(0, false), allMincho = prefix(2, false);
    const QImage tsugiG = allGothic.copy(0, 0, 54, 56), tsugiM = allMincho.copy(0, 0, 54, 56);
    const QImage waG = allGothic.copy(54, 0, 54, 56), waM = allMincho.copy(54, 0, 54, 56);
    ASSERT_NE(tsugiG, tsugiM);
    ASSERT_NE(waG, waM);
    // The font mode sets the face of each cell separately: 0 is Gothic for both, 1 is Gothic then
    // Mincho, 2 is Mincho for both, 3 is Mincho then Gothic.
    EXPECT_EQ(prefix(1, false).copy(0, 0, 54, 56), tsugiG);
    EXPECT_EQ(prefix(1, false).copy(54, 0, 54, 56), waM);
    EXPECT_EQ(prefix(3, false).copy(0, 0, 54, 56), tsugiM);
    EXPECT_EQ(prefix(3, false).copy(54, 0, 54, 56), waG);
    EXPECT_NE(prefix(0, true), allGothic);

    // A regular prefix right after bold stop-name characters stays regular.
    ChimeiCtl_C2 c;
    c.setFontBold(true);
    c.setTsugiwaMode(2);
    std::string piece = "駅";
    int32_t x = 200, y = 0;
    c.DrawDot54(x, y, piece);
    // Wipes the bold character from the strip but leaves the control's other state alone, so a
    // bold setting carried over from that draw would show in the prefix.
    c.Picture1()->surface().clear();
    c.DrawTsugiwa();
    EXPECT_EQ(c.Picture1()->surface().image(), allGothic);
    // Confirms that bold changes the drawing at all; without that the comparison above would prove
    // nothing.
    EXPECT_NE(piecePattern("駅", [](ChimeiCtl_C2& k) { k.setFontBold(true); }), piecePattern("駅"));
}

TEST(ChimeiDraw, SettersStoreTheirValues)
{
    ChimeiCtl_C2 c;
    int recorded = 0;
    QObject::connect(&c, &ChimeiCtl_C2::PropertyChanged, [&] { ++recorded; });
    for (int16_t bad : std::initializer_list<int16_t>{3, -1}) {
        // Storing 2 first means the 0 read back must come from the out-of-range call, not from an
        // earlier value.
        c.setTsugiwaMode(2);
        c.setTsugiwaMode(bad);
        EXPECT_EQ(c.TsugiwaMode(), 0) << bad;
    }
    c.setFontMode(9);
    EXPECT_EQ(c.FontMode(), 9);
    c.setSpeed(-3);
    EXPECT_EQ(c.Speed(), -3);
    // Four calls in the loop plus one each for the font mode and the speed. The calls that end up
    // storing 0 are counted too.
    EXPECT_EQ(recorded, 6);
}

TEST(ChimeiDraw, PiecesAnywhereInTheIntegerRangeAreClippedSafely)
{
    ChimeiCtl_C2 c;
    const QImage empty = c.Picture1()->surface().image().copy();
    for (int32_t x : {INT32_MAX, INT32_MIN, -53, 432}) {
        std::string piece = "駅";
        // At x = -53 the last possible ink, offset 52, falls on column -1, and only the blank gap
        // column reaches column 0. That case therefore uses a visible row, while the others lie
        // below the strip as well. Near the integer limits, adding a dot offset in 32 bits would
        // overflow.
        int32_t y = x == -53 ? 0 : INT32_MAX;
        c.DrawDot54(x, y, piece);
        EXPECT_EQ(c.Picture1()->surface().image(), empty) << x;
    }
    // A name far too long for any strip is cut at the widest strip, and drawn at once.
    std::string longName;
    // At 54 pixels each, 20000 characters would need a strip 1,080,000 pixels wide.
    for (int i = 0; i < 20000; ++i)
        longName += "駅";
    c.SetChimei(longName);
    EXPECT_EQ(c.Picture1()->width(), ChimeiCtl_C2::kMaxStripWidth);
    // The last cell holds a whole character only while kMaxStripWidth is a multiple of 54, so a
    // new limit must keep to that.
    EXPECT_EQ(c.Picture1()->surface().image().copy(ChimeiCtl_C2::kMaxStripWidth - 54, 0, 54, 56),
              piecePattern("駅").copy(0, 0, 54, 56));
    EXPECT_FALSE(c.StopScroll());
}
