#include "platform/SegmentFaces.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <array>
#include <map>
#include <algorithm>
#include <cmath>

namespace platform {

SegmentCell segmentCell(int emPixels)
{
    // Device metrics per size, as a hinted face carries them: at the type sizes of the four
    // digit classes (18, 24, 27 and 14 points at 96 dots per inch) the advance is the cell width.
    switch (emPixels) {
    case 24: return {13, 20};
    case 32: return {17, 26};
    case 36: return {19, 29};
    case 19: return {11, 15};
    default:
        return {std::max(1, static_cast<int>(std::lround(emPixels * 0.54))),
                std::max(1, static_cast<int>(std::lround(emPixels * 0.82)))};
    }
}

unsigned segmentsOf(QChar c)
{
    //                                  gfedcba
    static constexpr unsigned kDigits[] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                           0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return kDigits[u - u'0'];
    if (u == u'-' || u == u'\u2212' || u == u'\uFF0D')
        return 0b1000000;
    return 0;
}

namespace {

// A segment as runs of whole pixels, one row high, relative to the cell's top-left corner:
// drawn with no smoothing, a lit segment covers exactly the pixels of its unlit twin.
using Segment = std::vector<QRect>;
// Segments a to g: a top, then clockwise, g the middle.
using Segments = std::array<Segment, 7>;

// The grid of a face in one cell: stroke, outer edges (right and bottom exclusive), the top
// row of the middle bar and the centre lines of the bars and uprights.
struct Grid {
    int t, left, right, top, bottom, midTop;
    int rowA, rowG, rowD, colL, colR;
};

Grid gridFor(SegmentCell cell, bool bold, int inset)
{
    Grid g{};
    // Bold adds one pixel where the cell has room for it: more, or in the smallest cells at
    // all, would close the counters.
    g.t = std::max(2, static_cast<int>(std::lround(cell.width * 0.17))) + (bold && cell.height >= 20 ? 1 : 0);
    g.left = (cell.width >= 17 ? 2 : 1) + inset;
    g.right = cell.width - g.left;
    g.top = 1;
    g.bottom = std::max(g.top + 3 * g.t, cell.height - 1);
    g.midTop = g.top + (g.bottom - g.top - g.t) / 2;
    const int half = (g.t - 1) / 2;
    g.rowA = g.top + half;
    g.rowG = g.midTop + half;
    g.rowD = g.bottom - g.t + half;
    g.colL = g.left + half;
    g.colR = g.right - g.t + half;
    return g;
}

// How far row (or column) i of a stroke of t lies from the stroke's centre line.
int offCentre(int i, int t)
{
    if (t % 2 == 1)
        return std::abs(i - (t - 1) / 2);
    return i < t / 2 ? t / 2 - 1 - i : i - t / 2;
}

void addRun(Segment& s, int y, int x0, int x1) // x1 inclusive
{
    if (x1 >= x0)
        s.push_back(QRect(x0, y, x1 - x0 + 1, 1));
}

// A bar with pointed ends between the centre lines of two uprights.
Segment hexBar(const Grid& g, int rowTop)
{
    Segment s;
    for (int r = 0; r < g.t; ++r) {
        const int e = offCentre(r, g.t);
        addRun(s, rowTop + r, g.colL + 2 + e, g.colR - 2 - e);
    }
    return s;
}

// An upright with pointed ends between the centre lines of two bars.
Segment hexUpright(const Grid& g, int colLeft, int rowFrom, int rowTo)
{
    Segment s;
    // An odd stroke has a one-pixel tip that can come a row closer without touching the bar.
    const int reach = g.t % 2 == 1 ? 1 : 2;
    const int y0 = rowFrom + reach, y1 = rowTo - reach;
    for (int y = y0; y <= y1; ++y) {
        const int d = std::min(y - y0, y1 - y);
        int c0 = g.t, c1 = -1;
        for (int c = 0; c < g.t; ++c)
            if (offCentre(c, g.t) <= d) {
                c0 = std::min(c0, c);
                c1 = std::max(c1, c);
            }
        addRun(s, y, colLeft + c0, colLeft + c1);
    }
    return s;
}

Segments hexSegments(const Grid& g)
{
    const int left = g.left, right = g.right - g.t;
    return {hexBar(g, g.top),
            hexUpright(g, right, g.rowA, g.rowG),
            hexUpright(g, right, g.rowG, g.rowD),
            hexBar(g, g.bottom - g.t),
            hexUpright(g, left, g.rowG, g.rowD),
            hexUpright(g, left, g.rowA, g.rowG),
            hexBar(g, g.midTop)};
}

Segment block(int x0, int y0, int x1, int y1) // right and bottom exclusive
{
    Segment s;
    for (int y = y0; y < y1; ++y)
        addRun(s, y, x0, x1 - 1);
    return s;
}

class SegmentFace : public VectorFace {
public:
    explicit SegmentFace(QString family) : family_(std::move(family)) {}
    QString family() const override { return family_; }
    int advance(int emPixels) const override { return segmentCell(emPixels).width; }

    void drawChar(QPainter& painter, QChar c, const QPoint& origin, int emPixels, bool bold,
                  const QColor& colour) const override
    {
        const unsigned lit = segmentsOf(c);
        if (lit == 0)
            return;
        const Segments& s = cached(emPixels, bold);
        const QPoint at(origin.x(), origin.y() + 1); // figures stand one pixel below the top
        for (size_t i = 0; i < s.size(); ++i)
            if (lit & (1u << i))
                for (const QRect& run : s[i])
                    painter.fillRect(run.translated(at), colour);
    }

protected:
    virtual Segments build(SegmentCell cell, bool bold) const = 0;

private:
    const Segments& cached(int emPixels, bool bold) const
    {
        const int key = emPixels * 2 + (bold ? 1 : 0);
        auto it = cache_.find(key);
        if (it == cache_.end())
            it = cache_.emplace(key, build(segmentCell(emPixels), bold)).first;
        return it->second;
    }

    QString family_;
    mutable std::map<int, Segments> cache_;
};

// Classic segments with pointed ends, meeting on the diagonals.
class HexFace final : public SegmentFace {
public:
    HexFace() : SegmentFace(QStringLiteral("Q_DegitA")) {}

protected:
    Segments build(SegmentCell cell, bool bold) const override { return hexSegments(gridFor(cell, bold, 0)); }
};

// Square blocks that leave the six corners of the figure dark.
class BlockFace final : public SegmentFace {
public:
    BlockFace() : SegmentFace(QStringLiteral("Q_DegitB")) {}

protected:
    Segments build(SegmentCell cell, bool bold) const override
    {
        const Grid g = gridFor(cell, bold, 0);
        const int l = g.left, r = g.right, t = g.t, top = g.top, mid = g.midTop, bot = g.bottom;
        return {block(l + t, top, r - t, top + t),
                block(r - t, top + t, r, mid),
                block(r - t, mid + t, r, bot - t),
                block(l + t, bot - t, r - t, bot),
                block(l, mid + t, l + t, bot - t),
                block(l, top + t, l + t, mid),
                block(l + t, mid, r - t, mid + t)};
    }
};

// The pointed segments leaning right: each pixel row moves by whole pixels.
class SlantFace final : public SegmentFace {
public:
    SlantFace() : SegmentFace(QStringLiteral("Q_DegitC")) {}

protected:
    Segments build(SegmentCell cell, bool bold) const override
    {
        constexpr double kLean = 0.16;
        const Grid plain = gridFor(cell, bold, 0);
        const double centre = plain.rowG + 0.5;
        const int lean = static_cast<int>(std::lround((centre - plain.top) * kLean));
        // The lean may use the side margins, down to the cell's edge columns.
        Segments s = hexSegments(gridFor(cell, bold, std::max(0, lean - plain.left)));
        for (Segment& seg : s)
            for (QRect& run : seg)
                run.translate(static_cast<int>(std::lround((centre - (run.y() + 0.5)) * kLean)), 0);
        return s;
    }
};

} // namespace

std::vector<std::unique_ptr<VectorFace>> makeSegmentFaces()
{
    std::vector<std::unique_ptr<VectorFace>> v;
    v.push_back(std::make_unique<HexFace>());
    v.push_back(std::make_unique<BlockFace>());
    v.push_back(std::make_unique<SlantFace>());
    return v;
}

} // namespace platform
