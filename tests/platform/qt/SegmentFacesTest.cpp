// The segment faces meet what the digit control's drawing scheme needs of them, pixel-exact:
// a pitch equal to the cell width, every lit pixel inside the unlit "8", no fringe.
#include "platform/qt/SegmentFaces.h"
#include "platform/qt/TextSurface.h"
#include "platform/qt/VbColor.h"
#include "widgets/DegitFormat.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <array>
#include <map>
#include <set>

namespace {

constexpr uint32_t kBack = 0x00808080, kUnlit = 0x00969696, kLit = 0x0072D2F8;
const char* const kFaces[] = {"Q_DegitA", "Q_DegitB", "Q_DegitC"};
// The characters a value's text may hold: figures, minus, point, the E of an exponent, space.
const QString kChars = QStringLiteral("0123456789-.E ");

struct Style {
    const char* face;
    int size;
    bool bold;
};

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
            EXPECT_EQ(surf.textWidth(QString(k, QLatin1Char('8'))), k * cell.width) << name(s) << " k " << k;
            EXPECT_EQ(surf.textWidth(QString(k, QLatin1Char(' '))), k * cell.width) << name(s) << " k " << k;
        }
        // Fifteen eights: each one's ink stays in its own cell, above the cell's bottom.
        const auto one = mask(s, QStringLiteral("8"));
        for (const auto& [x, y] : mask(s, QString(15, QLatin1Char('8')), 15)) {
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
        ASSERT_FALSE(eight.empty()) << name(s);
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
        EXPECT_EQ(distinct.size(), 13u) << name(s) << ": every figure, the minus sign, the point and the E look different";
        EXPECT_EQ(mask(s, QStringLiteral("e")), mask(s, QStringLiteral("E"))) << name(s);
    }
}

TEST(SegmentFaces, LitSegmentsCoverTheirUnlitTwinsWithoutFringe)
{
    for (const Style& s : allStyles()) {
        const DegitCell cell = degitCell(s.size);
        platform::TextSurface surf(QSize(cell.width * 4, cell.height), kBack);
        surf.selectFont(QLatin1String(s.face), platform::emPixelsForPoints(cell.points), s.bold);
        surf.drawText(0, -1, QStringLiteral("8888"), kUnlit);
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
    EXPECT_NE(platform::findVectorFace(QStringLiteral("q_degitb")), nullptr);
    EXPECT_EQ(platform::findVectorFace(QStringLiteral("Q_DegitD")), nullptr);
}

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels minus(Pixels a, const Pixels& b)
{
    for (const auto& p : b)
        a.erase(p);
    return a;
}

// The pixels of each segment of the "8" (a top, then clockwise, g the middle), told apart by
// the figures that light them.
std::array<Pixels, 7> segmentsOfEight(const Style& s)
{
    const auto m = [&s](const char* c) { return mask(s, QString::fromLatin1(c)); };
    const Pixels bc = m("1"), g = m("-");
    const Pixels a = minus(m("7"), bc);
    const Pixels d = minus(minus(minus(m("3"), a), bc), g);
    const Pixels b = minus(m("8"), m("6"));
    const Pixels c = minus(bc, b);
    const Pixels f = minus(m("9"), m("3"));
    const Pixels e = minus(m("8"), m("9"));
    return {a, b, c, d, e, f, g};
}

// For each row (x = false) or column (x = true) the segment crosses, its first and last pixel
// across it.
std::map<int, std::pair<int, int>> spans(const Pixels& seg, bool byColumn)
{
    std::map<int, std::pair<int, int>> out;
    for (const auto& [x, y] : seg) {
        const int line = byColumn ? x : y, at = byColumn ? y : x;
        auto [it, fresh] = out.try_emplace(line, at, at);
        if (!fresh) {
            it->second.first = std::min(it->second.first, at);
            it->second.second = std::max(it->second.second, at);
        }
    }
    return out;
}

int distance(const Pixels& p, const Pixels& q)
{
    int best = 1 << 20;
    for (const auto& [x0, y0] : p)
        for (const auto& [x1, y1] : q)
            best = std::min(best, std::max(std::abs(x0 - x1), std::abs(y0 - y1)));
    return best;
}

} // namespace

// The dark runs along a line through the "8" between its lit pixels: the counters it crosses.
std::vector<int> darkRuns(const Pixels& eight, int at, bool column)
{
    std::vector<int> runs;
    int from = -1, last = -1;
    for (int i = 0; i < 64; ++i) {
        const bool lit = eight.count(column ? std::pair{at, i} : std::pair{i, at}) != 0;
        if (lit) {
            if (from >= 0 && last >= 0)
                runs.push_back(i - from);
            from = -1;
            last = i;
        } else if (from < 0 && last >= 0) {
            from = i;
        }
    }
    return runs;
}

TEST(SegmentFaces, SegmentsReachIntoTheirCornersAreShapedAndMeetAsOnALitDisplay)
{
    const char* const names = "abcdefg";
    for (const Style& s : allStyles()) {
        const auto seg = segmentsOfEight(s);
        const Pixels eight = mask(s, QStringLiteral("8"));
        // The two counters: their heights down the middle column, their widths across their
        // middle rows.
        int x0 = 1 << 20, x1 = -1;
        for (const auto& [x, y] : eight) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
        }
        const std::vector<int> heights = darkRuns(eight, (x0 + x1) / 2, true);
        ASSERT_EQ(heights.size(), 2u) << name(s);
        const auto aRows = spans(seg[0], false), gRows = spans(seg[6], false);
        const int upperMiddle = (aRows.rbegin()->first + gRows.begin()->first) / 2;
        const int lowerMiddle = (gRows.rbegin()->first + spans(seg[3], false).begin()->first) / 2;
        const int upperWidth = darkRuns(eight, upperMiddle, false).at(0), lowerWidth = darkRuns(eight, lowerMiddle, false).at(0);
        for (size_t i = 0; i < seg.size(); ++i) {
            const std::string what = name(s) + " segment " + names[i];
            ASSERT_FALSE(seg[i].empty()) << what;
            // A bar runs along its columns, an upright down its rows (leaning or not). Each one
            // reaches past the counter it borders into a corner, where it meets the next.
            const bool bar = i == 0 || i == 3 || i == 6;
            const int length = static_cast<int>(spans(seg[i], bar).size());
            const bool upper = i == 0 || i == 1 || i == 5;
            const int counter = bar ? (i == 6 ? std::max(upperWidth, lowerWidth) : upper ? upperWidth : lowerWidth)
                                    : (upper ? heights[0] : heights[1]);
            EXPECT_GE(length, counter + 1) << what << ": reaches into its corners (" << length << " along a counter of "
                                           << counter << ")";
            // Pointed or bevelled ends: the lines across the stroke do not all end alike.
            std::set<std::pair<int, int>> ends;
            for (const auto& [line, span] : spans(seg[i], !bar))
                ends.insert(span);
            EXPECT_GT(ends.size(), 1u) << what << ": its ends are shaped, not a plain block";
        }
        // Neighbours meet with at most a one-pixel seam between them.
        const std::pair<int, int> meet[] = {{0, 1}, {0, 5}, {3, 2}, {3, 4}, {6, 1}, {6, 2}, {6, 4}, {6, 5}};
        for (const auto& [p, q] : meet)
            EXPECT_LE(distance(seg[static_cast<size_t>(p)], seg[static_cast<size_t>(q)]), 2)
                << name(s) << ": " << names[p] << " and " << names[q] << " meet";
        // The point lights the middle of the bottom bar only.
        const Pixels point = mask(s, QStringLiteral("."));
        EXPECT_FALSE(point.empty()) << name(s);
        EXPECT_TRUE(minus(point, seg[3]).empty()) << name(s);
    }
}

namespace {

// The pixels `text` lights drawn `scale` times as large, as a larger board draws it again.
std::set<std::pair<int, int>> scaledMask(const Style& s, const QString& text, double scale)
{
    const DegitCell cell = degitCell(s.size);
    platform::TextSurface surf(QSize(cell.width, cell.height + 4), kBack);
    surf.selectFont(QLatin1String(s.face), platform::emPixelsForPoints(cell.points), s.bold);
    surf.drawText(0, -1, text, kLit);
    QImage big(static_cast<int>(std::ceil(cell.width * scale)), static_cast<int>(std::ceil((cell.height + 4) * scale)),
               QImage::Format_RGB32);
    {
        QPainter p(&big);
        surf.paintScaled(p, scale);
    }
    std::set<std::pair<int, int>> m;
    const QRgb lit = platform::fromVbColor(kLit).rgb();
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (big.pixel(x, y) == lit)
                m.insert({x, y});
    return m;
}

} // namespace

TEST(SegmentFaces, DrawnLargerTheSegmentsKeepTheirShapeAndStayInsideTheEight)
{
    for (const Style& s : allStyles())
        for (int scale : {2, 3, 4}) {
            const auto eight = scaledMask(s, QStringLiteral("8"), scale);
            for (QChar c : kChars) {
                const auto one = mask(s, QString(c));
                const auto big = scaledMask(s, QString(c), scale);
                const std::string what = name(s) + " '" + QString(c).toStdString() + "' at " + std::to_string(scale);
                EXPECT_EQ(one.empty(), big.empty()) << what;
                size_t differ = 0;
                for (const auto& p : big)
                    EXPECT_EQ(eight.count(p), 1u) << what << " lights outside the 8";
                // Each pixel at the board's size against the majority of its block; the leaning
                // face's slanted edges step at other rows when drawn finer, by a pixel at most.
                const DegitCell cell = degitCell(s.size);
                auto blockLit = [&](int x, int y) {
                    int n = 0;
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            n += static_cast<int>(big.count({x * scale + dx, y * scale + dy}));
                    return 2 * n >= scale * scale;
                };
                const bool leaning = std::string(s.face) == "Q_DegitC";
                for (int y = 0; y < cell.height; ++y)
                    for (int x = 0; x < cell.width; ++x) {
                        const bool lit = one.count({x, y}) == 1;
                        bool same = blockLit(x, y) == lit;
                        if (leaning)
                            same = same || blockLit(x - 1, y) == lit || blockLit(x + 1, y) == lit;
                        differ += !same;
                    }
                EXPECT_LE(differ * 5, std::max<size_t>(one.size(), 5)) << what << ": " << differ << " of " << one.size();
            }
        }
}
