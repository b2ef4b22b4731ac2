// The segment faces meet what the digit control's drawing scheme needs of them, pixel-exact:
// a pitch equal to the cell width, every lit pixel inside the unlit "8", no fringe.
#include "platform/SegmentFaces.h"
#include "platform/TextSurface.h"
#include "widgets/DegitFormat.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Draws text with three segment faces at four sizes, regular and bold, and checks the result pixel
// by pixel. degitCell gives the cell and the point size for a size index, emPixelsForPoints turns
// the points into the font size, and mask returns the set of coordinates whose colour is exactly
// kLit, so glyphs can be compared as sets. A blended edge pixel would not appear in a mask, which
// is why the test for fringes reads the raw surface instead.
constexpr uint32_t kBack = 0x00808080, kUnlit = 0x00969696, kLit = 0x0072D2F8;
const char* const kFaces[] = {"Q_DegitA", "Q_DegitB", "Q_DegitC"};
const QString kChars = QStringLiteral("0123456789- ");

struct Style {
    const char* face;
    int size;
    bool bold;
};

// Three faces, four sizes and two weights make 24 styles.
std::vector<Style> allStyles()
{
    std::vector<Style> v;
    for (const char* f : kFaces)
        for (int size = 0; size < 4; ++size)
            for (bool bold : {false, true})
                v.push_back({f, size, bold});
    return v;
}

std::string name(const Style& s) { return std::string(s.face) + " size " + std::to_string(s.size) + (s.bold ? " bold" : ""); }

// The pixels `text` lights, drawn at (0, -1) as the control draws, on a surface of `cells` cells.
std::set<std::pair<int, int>> mask(const Style& s, const QString& text, int cells = 1)
{
    const DegitCell cell = degitCell(s.size);
    // Four rows more than the cell, so that ink below the cell's bottom is recorded instead of
    // being clipped away; the y check in the first test depends on it.
    platform::TextSurface surf(QSize(cell.width * cells, cell.height + 4), kBack);
    surf.selectFont(QLatin1String(s.face), platform::emPixelsForPoints(cell.points), s.bold);
    surf.drawText(0, -1, text, kLit);
    std::set<std::pair<int, int>> m;
    for (int y = 0; y < surf.size().height(); ++y)
        for (int x = 0; x < surf.size().width(); ++x)
            if (surf.pixel(x, y) == kLit)
                m.insert({x, y});
    return m;
}

} // namespace

TEST(SegmentFaces, AdvanceEqualsTheCellWidthOverFifteenCells)
{
    for (const Style& s : allStyles()) {
        const DegitCell cell = degitCell(s.size);
        platform::TextSurface surf;
        surf.selectFont(QLatin1String(s.face), platform::emPixelsForPoints(cell.points), s.bold);
        for (int k = 1; k <= 15; ++k) {
            // A small error in the pitch could pass unseen in one cell, but it adds up over a run,
            // so lengths up to fifteen are measured.
            EXPECT_EQ(surf.textWidth(QString(k, QLatin1Char('8'))), k * cell.width) << name(s) << " k " << k;
            EXPECT_EQ(surf.textWidth(QString(k, QLatin1Char(' '))), k * cell.width) << name(s) << " k " << k;
        }
        // Fifteen eights: each one's ink stays in its own cell, above the cell's bottom.
        const auto one = mask(s, QStringLiteral("8"));
        for (const auto& [x, y] : mask(s, QString(15, QLatin1Char('8')), 15)) {
            // Brings a pixel back to its own cell: with a cell width of 10, x = 23 is in cell 2
            // and is looked up as column 3 of the single eight.
            const int cellIndex = x / cell.width;
            EXPECT_EQ(one.count({x - cellIndex * cell.width, y}), 1u) << name(s);
            EXPECT_LT(y, cell.height) << name(s);
        }
    }
}

TEST(SegmentFaces, EveryLitPixelLiesInsideTheEightAndSpaceDrawsNothing)
{
    for (const Style& s : allStyles()) {
        const auto eight = mask(s, QStringLiteral("8"));
        // Stops here because the subset checks below would fail for any figure against an empty
        // eight.
        ASSERT_FALSE(eight.empty()) << name(s);
        // Equal masks collapse into one entry, so the size counts different shapes: ten digits and
        // the minus sign, with the space left out.
        std::set<std::set<std::pair<int, int>>> distinct;
        for (QChar c : kChars) {
            const auto m = mask(s, QString(c));
            for (const auto& p : m)
                EXPECT_EQ(eight.count(p), 1u) << name(s) << " char " << c.toLatin1();
            if (c == QLatin1Char(' ')) {
                EXPECT_TRUE(m.empty()) << name(s);
            } else {
                EXPECT_FALSE(m.empty()) << name(s) << " char " << c.toLatin1();
                distinct.insert(m);
            }
        }
        EXPECT_EQ(distinct.size(), 11u) << name(s) << ": every figure and the minus sign look different";
    }
}

TEST(SegmentFaces, LitSegmentsCoverTheirUnlitTwinsWithoutFringe)
{
    for (const Style& s : allStyles()) {
        const DegitCell cell = degitCell(s.size);
        platform::TextSurface surf(QSize(cell.width * 4, cell.height), kBack);
        surf.selectFont(QLatin1String(s.face), platform::emPixelsForPoints(cell.points), s.bold);
        surf.drawText(0, -1, QStringLiteral("8888"), kUnlit);
        // Same text, same place, second colour: a pixel only the first pass reached would stay
        // kUnlit, and a blended edge would be neither colour, so both show up below.
        surf.drawText(0, -1, QStringLiteral("8888"), kLit);
        for (int y = 0; y < surf.size().height(); ++y)
            for (int x = 0; x < surf.size().width(); ++x) {
                const uint32_t p = surf.pixel(x, y);
                EXPECT_TRUE(p == kBack || p == kLit) << name(s) << " at " << x << "," << y;
            }
    }
}

TEST(SegmentFaces, TheThreeFacesAreDistinctDesigns)
{
    for (int size = 0; size < 4; ++size) {
        const auto a = mask({"Q_DegitA", size, true}, QStringLiteral("8"));
        const auto b = mask({"Q_DegitB", size, true}, QStringLiteral("8"));
        const auto c = mask({"Q_DegitC", size, true}, QStringLiteral("8"));
        EXPECT_NE(a, b);
        EXPECT_NE(a, c);
        EXPECT_NE(b, c);
    }
    // The lookup ignores case, and a name that is not known gives a null pointer.
    EXPECT_NE(platform::findVectorFace(QStringLiteral("q_degitb")), nullptr);
    EXPECT_EQ(platform::findVectorFace(QStringLiteral("Q_DegitD")), nullptr);
}
