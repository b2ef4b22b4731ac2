/*
 * Draws text and fills on small surfaces and reads them back pixel by pixel, so the tests compare
 * exact colours and exact sets of pixels. The glyph tests go through rendered(), which draws black
 * on white, and black(), which turns the surface into a set that can be compared or widened. The
 * enlargement tests go through drawnLarger(), which has the surface paint itself into a bigger
 * image. Surface colours keep red in the low byte, while QImage pixels are built with qRgb, so
 * 0x000000FF on a surface is qRgb(255, 0, 0) in the image.
 */
#include "platform/qt/Fonts.h"
#include "platform/qt/TextSurface.h"
#include "widgets/ChimeiFonts.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <utility>
#include <set>

namespace {

// Only the exact value 0 counts as ink, so a grey edge pixel would be missing from the set.
std::set<std::pair<int, int>> black(const platform::TextSurface& s)
{
    std::set<std::pair<int, int>> m;
    for (int y = 0; y < s.size().height(); ++y)
        for (int x = 0; x < s.size().width(); ++x)
            if (s.pixel(x, y) == 0)
                m.insert({x, y});
    return m;
}

platform::TextSurface rendered(const QString& face, bool bold, platform::BoldStyle style)
{
    platform::TextSurface s(QSize(80, 24), 0x00FFFFFF);
    s.setBoldStyle(style);
    s.selectFont(face, kChimeiEmPixels, bold);
    s.drawText(0, 0, QStringLiteral("駅前"), 0);
    return s;
}

} // namespace

TEST(TextSurface, InstalledJapaneseFacesRenderCrispOneBitGlyphs)
{
    for (const QString& face : {platform::kGothic, platform::kMincho}) {
        const platform::TextSurface s = rendered(face, false, platform::BoldStyle::DoubleStrike);
        int ink = 0;
        for (int y = 0; y < s.size().height(); ++y)
            for (int x = 0; x < s.size().width(); ++x) {
                const uint32_t p = s.pixel(x, y);
                // Smoothed text would give values between the ink and the background.
                EXPECT_TRUE(p == 0 || p == 0x00FFFFFF) << "grey pixel at " << x << "," << y;
                ink += p == 0;
            }
        // A blank surface would pass the check above, so some ink is required too.
        EXPECT_GT(ink, 60);
    }
    // The two faces differ: the substitutions reach two different fonts.
    EXPECT_NE(black(rendered(platform::kGothic, false, platform::BoldStyle::DoubleStrike)),
              black(rendered(platform::kMincho, false, platform::BoldStyle::DoubleStrike)));
}

TEST(TextSurface, DoubleStrikeBoldIsTheRegularGlyphWidenedByOnePixel)
{
    const auto regular = black(rendered(platform::kGothic, false, platform::BoldStyle::DoubleStrike));
    auto expected = regular;
    // The second strike lands one pixel to the right, so the bold set is the regular one joined
    // with its shifted copy. Ink in column 79 would add x = 80 here, which black() can never
    // return, so the text has to end before the last column.
    for (const auto& [x, y] : regular)
        expected.insert({x + 1, y});
    EXPECT_EQ(black(rendered(platform::kGothic, true, platform::BoldStyle::DoubleStrike)), expected);
    EXPECT_NE(black(rendered(platform::kGothic, true, platform::BoldStyle::Synthetic)), regular);
}

TEST(TextSurface, KeepsWhatIsDrawnAcrossResizeAndClearsOnNewBackground)
{
    platform::TextSurface s(QSize(10, 10), 0x00112233);
    s.fillRect(QRect(2, 2, 3, 3), 0x000000FF);
    // Wider but lower: (2, 2) lies in both sizes and must survive, while (15, 1) is new and must
    // take the background colour.
    s.resize(QSize(20, 5));
    EXPECT_EQ(s.pixel(2, 2), 0x000000FFu);
    EXPECT_EQ(s.pixel(15, 1), 0x00112233u);
    EXPECT_EQ(s.pixel(20, 0), 0xFFFFFFFFu); // outside: no colour, and no undefined read
    EXPECT_EQ(s.pixel(-1, 0), 0xFFFFFFFFu);
    s.setBackColor(0x00445566);
    EXPECT_EQ(s.pixel(2, 2), 0x00445566u);
}

TEST(TextSurface, CharacterExtraAddsToEveryCharacterInMeasuring)
{
    for (const QString& face : {QStringLiteral("Q_DegitA"), platform::kGothic}) {
        platform::TextSurface s;
        s.selectFont(face, 24, false);
        const int plain = s.textWidth(QStringLiteral("1234"));
        s.setCharExtra(1);
        // Four characters at one extra pixel each give 4, so the last character is counted as
        // well. The segment face and an installed font must agree on this.
        EXPECT_EQ(s.textWidth(QStringLiteral("1234")), plain + 4) << face.toStdString();
    }
}

namespace {

QImage drawnLarger(const platform::TextSurface& s, int scale)
{
    QImage big(s.size() * scale, QImage::Format_RGB32);
    // Magenta is used by no test, so a pixel that paintScaled leaves out shows up as a wrong
    // colour.
    big.fill(Qt::magenta);
    QPainter p(&big);
    s.paintScaled(p, scale);
    return big;
}

} // namespace

TEST(TextSurface, DrawnLargerRepeatsWhatWasDrawnSinceTheLastClear)
{
    platform::TextSurface s(QSize(40, 20), 0x00808080);
    s.fillRect(QRect(3, 4, 5, 6), 0x000000FF);
    const QImage big = drawnLarger(s, 3);
    // The fill covers exactly three times its rectangle; the rest is the background.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            // The fill spans x 3 to 8 and y 4 to 10, right and bottom edges excluded. Times three
            // that is 9 to 24 and 12 to 30.
            const bool inFill = x >= 9 && x < 24 && y >= 12 && y < 30;
            ASSERT_EQ(big.pixel(x, y), inFill ? qRgb(255, 0, 0) : qRgb(128, 128, 128)) << x << "," << y;
        }

    // Pixels written straight into the image are shown enlarged, until the next clear.
    const uint64_t before = s.revision();
    // Asking for the writable image must change the revision, since the surface cannot see what is
    // written through it.
    s.image().setPixel(0, 0, qRgb(0, 255, 0));
    EXPECT_NE(s.revision(), before);
    const QImage direct = drawnLarger(s, 2);
    // At twice the size (1, 1) belongs to source pixel (0, 0), and (7, 9) to (3, 4), the first
    // pixel of the fill. The earlier fill must survive the direct write.
    EXPECT_EQ(direct.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(direct.pixel(7, 9), qRgb(255, 0, 0));
    s.clear();
    s.selectFont(QStringLiteral("Q_DegitA"), 24, false);
    s.drawText(0, -1, QStringLiteral("8"), 0x00FFFFFF);
    const QImage text = drawnLarger(s, 2);
    EXPECT_NE(text.pixel(1, 1), qRgb(0, 255, 0));
    int white = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            white += text.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 4 * 40); // the figure drawn again at twice the size, not left out

    // Reading does not count as drawing.
    const uint64_t read = s.revision();
    (void)std::as_const(s).image();
    (void)s.pixel(1, 1);
    EXPECT_EQ(s.revision(), read);
}

TEST(TextSurface, ASurfaceDrawnOverAndOverWithoutClearingIsShownAsPixels)
{
    platform::TextSurface s(QSize(10, 10), 0x00000000);
    // Each of the ten columns of row 0 is filled a hundred times, with no clear to drop the
    // earlier fills.
    for (int i = 0; i < 1000; ++i)
        s.fillRect(QRect(i % 10, 0, 1, 1), 0x00FFFFFF);
    const QImage big = drawnLarger(s, 2);
    // Row 1 of the enlarged image still belongs to source row 0, which is white. Row 2 is the
    // first of source row 1, which was never filled.
    EXPECT_EQ(big.pixel(19, 1), qRgb(255, 255, 255));
    EXPECT_EQ(big.pixel(19, 2), qRgb(0, 0, 0));
}
