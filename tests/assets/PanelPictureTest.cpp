// The built-in panel picture: compiled in, the board's size, its fields exactly where the
// board's controls sit, and the same as what tools/panelart draws today.
#include "assets/Assets.h"
#include "tools/panelart/PanelArt.h"

#include <QColor>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The board's controls, as the display window places them.
const QRect kStopName(113, 35, 432, 56);
constexpr std::array<int, 10> kColumns{48, 103, 157, 212, 266, 321, 375, 430, 484, 539};
constexpr std::array<int, 3> kDigitRows{143, 182, 220};
constexpr std::array<int, 3> kLabelRows{126, 163, 202};

QRect digit(size_t row, size_t col) { return {kColumns[col], kDigitRows[row], 52, 20}; }
QRect label(size_t row, size_t col) { return {kColumns[col], kLabelRows[row], 52, 16}; }

int lightness(QRgb p) { return (qRed(p) + qGreen(p) + qBlue(p)) / 3; }
int chroma(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
}
bool isGrey(QRgb p) { return chroma(p) <= 6 && lightness(p) >= 100 && lightness(p) <= 175; }
bool isPanel(QRgb p) { return chroma(p) <= 6 && lightness(p) > 235; }

// Counts the pixels of area for which pred fails.
template <class Pred> int failures(const QImage& img, const QRect& area, Pred pred)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pred(img.pixel(x, y)) ? 0 : 1;
    return n;
}

class PanelPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { panel = new QImage(builtInPanel()); }
    static void TearDownTestSuite() { delete panel; panel = nullptr; }
    static QImage* panel;
};
QImage* PanelPicture::panel = nullptr;

TEST_F(PanelPicture, IsCompiledInAtTheBoardsSize)
{
    ASSERT_FALSE(panel->isNull());
    EXPECT_EQ(panel->size(), QSize(614, 263));
    EXPECT_EQ(QImage(kPanelPath).size(), QSize(614, 263));
}

TEST_F(PanelPicture, StopNameFieldIsDarkWithAFrame)
{
    ASSERT_FALSE(panel->isNull());
    EXPECT_EQ(failures(*panel, kStopName, [](QRgb p) { return lightness(p) < 32; }), 0);
    // A frame a few pixels wide round the field, corners aside.
    for (int d = 1; d <= 3; ++d) {
        const QRect ring = kStopName.adjusted(-d, -d, d, d);
        const auto dark = [](QRgb p) { return lightness(p) < 110; };
        const QRect sides[] = {{ring.left() + 4, ring.top(), ring.width() - 8, 1},
                               {ring.left() + 4, ring.bottom(), ring.width() - 8, 1},
                               {ring.left(), ring.top() + 4, 1, ring.height() - 8},
                               {ring.right(), ring.top() + 4, 1, ring.height() - 8}};
        for (const QRect& side : sides)
            EXPECT_EQ(failures(*panel, side, dark), 0) << "ring " << d;
    }
    // Beyond the frame the panel is light again (above and to the right of the field).
    EXPECT_EQ(failures(*panel, QRect(113, 24, 432, 2), isPanel), 0);
    EXPECT_EQ(failures(*panel, QRect(556, 35, 20, 56), isPanel), 0);
}

TEST_F(PanelPicture, FareCellsAreGreyWithFaintFiguresAndLabelsStayLight)
{
    ASSERT_FALSE(panel->isNull());
    for (size_t row = 0; row < kDigitRows.size(); ++row)
        for (size_t col = 0; col < kColumns.size(); ++col) {
            const QRect d = digit(row, col);
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << col);
            // The digit's rectangle and the line above it belong to the grey cell.
            EXPECT_EQ(failures(*panel, d.adjusted(0, -1, 0, 0), isGrey), 0);
            // Every figure place shows an unlit 8 barely brighter than the cell.
            for (int place = 0; place < 4; ++place) {
                const QRect figure(d.left() + 13 * place, d.top(), 13, 20);
                const int cell = lightness(panel->pixel(figure.topLeft()));
                int lighter = 0;
                int glaring = 0;
                for (int y = figure.top(); y <= figure.bottom(); ++y)
                    for (int x = figure.left(); x <= figure.right(); ++x) {
                        const int diff = lightness(panel->pixel(x, y)) - cell;
                        lighter += diff >= 6 ? 1 : 0;
                        glaring += std::abs(diff) > 30 ? 1 : 0;
                    }
                EXPECT_GE(lighter, 40) << "place " << place;
                EXPECT_EQ(glaring, 0) << "place " << place;
            }
            // The ticket-number label above reads on plain panel colour.
            EXPECT_EQ(failures(*panel, label(row, col), isPanel), 0);
            // Neighbouring cells stay apart: a light column between two digits.
            if (col > 0) {
                bool apart = false;
                for (int x = digit(row, col - 1).right() + 1; x < d.left(); ++x)
                    apart = apart || failures(*panel, QRect(x, d.top(), 1, 20), isPanel) == 0;
                EXPECT_TRUE(apart);
            }
        }
}

TEST_F(PanelPicture, MatchesWhatTheToolDrawsNow)
{
    ASSERT_FALSE(panel->isNull());
    const QImage drawn = panelart::drawPanelArt().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawn.isNull()) << "the IPAGothic face is missing";
    ASSERT_EQ(drawn.size(), panel->size());
    const QImage stored = panel->convertToFormat(QImage::Format_RGB32);
    // Fields and cells are drawn without type and must match to the pixel. The lettering is
    // unhinted grey-scale, the same under any renderer settings; a few edge pixels are let
    // pass for another font renderer version, far fewer than a changed character makes.
    const auto same = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += drawn.pixel(x, y) != stored.pixel(x, y) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(same(kStopName.adjusted(-5, -5, 5, 5)), 0);
    for (size_t row = 0; row < kDigitRows.size(); ++row)
        EXPECT_EQ(same(QRect(47, kDigitRows[row] - 1, 545, 21)), 0) << "row " << row;
    int off = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = stored.pixel(x, y);
            const int diff = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
            off += diff > 32 ? 1 : 0;
        }
    EXPECT_LE(off, 40)
        << "assets/panel.png no longer matches tools/panelart: run scripts/make-panel-art";
}

} // namespace
