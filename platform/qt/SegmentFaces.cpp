#include "platform/qt/SegmentFaces.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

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
    switch (u) {
    case u'-':
    case u'\u2212':
    case u'\uFF0D':
        return 0b1000000;
    case u'.':
        return kDecimalPoint;
    case u'E': // the exponent of a number's text ("1e+20")
    case u'e':
        return 0b1111001;
    default:
        return 0;
    }
}

namespace {

// A segment as runs of whole pixels, one row high, relative to the cell's top-left corner:
// drawn with no smoothing, a lit segment covers exactly the pixels of its unlit twin.
using Segment = std::vector<QRect>;
// Segments a to g (a top, then clockwise, g the middle), then the decimal point.
using Segments = std::array<Segment, 8>;

// A convex outline in pixel coordinates, its corners clockwise on the screen. The flag of a
// corner tells whether the side from it to the next corner is a seam, where the segment meets
// another: a seam stays dark for the width of the gap, as between a display's segments.
struct Corner {
    double x, y;
    bool seam;
};
using Outline = std::vector<Corner>;

constexpr double kGap = 1.0;

// At `scale`, the outline is in device pixels and the seams' gap grows with it.
Segment rasterise(const Outline& o, SegmentCell cell, double scale = 1.0)
{
    const double gap = kGap * scale;
    Segment s;
    for (int y = 0; y < cell.height; ++y) {
        int from = -1;
        for (int x = 0; x <= cell.width; ++x) {
            bool in = x < cell.width;
            const double px = x + 0.5, py = y + 0.5;
            for (size_t i = 0; in && i < o.size(); ++i) {
                const Corner& a = o[i];
                const Corner& b = o[(i + 1) % o.size()];
                const double ex = b.x - a.x, ey = b.y - a.y;
                const double inside = ((py - a.y) * ex - (px - a.x) * ey) / std::hypot(ex, ey);
                in = inside >= (a.seam ? gap / 2 : 0.0) - 1e-9;
            }
            if (in && from < 0)
                from = x;
            if (!in && from >= 0) {
                s.push_back(QRect(from, y, x - from, 1));
                from = -1;
            }
        }
    }
    return s;
}

// The same outline mirrored left to right about `axis`, its corners clockwise again.
Outline mirrored(const Outline& o, double axis)
{
    Outline m;
    const size_t n = o.size();
    for (size_t k = 0; k < n; ++k) {
        const Corner& c = o[n - 1 - k];
        // The side from this corner on is the mirror of the side that ended at it.
        m.push_back({2 * axis - c.x, c.y, o[(2 * n - 2 - k) % n].seam});
    }
    return m;
}

// The figure's box in a cell: stroke, outer edges, the middle bar's stroke and centre line.
struct Box {
    double t, left, right, top, bottom, midStroke, mid;
};

Box boxFor(SegmentCell cell, bool bold)
{
    Box b{};
    // Bold adds one pixel where the cell has room for it: more, or in the smallest cells at
    // all, would close the counters.
    const int t = std::max(2, static_cast<int>(std::lround(cell.width * 0.17))) + (bold && cell.height >= 20 ? 1 : 0);
    // A two-pixel middle bar has no middle row for its ends to point at: it takes three.
    const int tg = t == 2 ? 3 : t;
    b.t = t;
    b.midStroke = tg;
    b.left = cell.width >= 17 ? 2 : 1;
    b.right = cell.width - b.left;
    // One row of margin above and below where the two counters come out the same height,
    // else the one row more that makes them so.
    int rows = cell.height - 2;
    b.top = 1;
    if ((rows - 2 * t - tg) % 2 != 0) {
        ++rows;
        b.top = 0;
    }
    b.bottom = b.top + rows;
    b.mid = b.top + (rows - tg) / 2 + tg / 2.0;
    return b;
}

// The seven segments and the point. Pointed ends meet on the diagonals, leaving the figure's
// outer corners open (hexagonal segments), or the segments meet at the outer corners on a
// diagonal seam (bevelled segments). Either way the uprights end in a point at the middle bar,
// whose ends are pointed.
std::array<Outline, 8> outlines(const Box& b, bool mitred)
{
    const double t = b.t, h = t / 2, L = b.left, R = b.right, T = b.top, B = b.bottom, M = b.mid;
    const double hg = b.midStroke / 2; // half the middle bar's stroke
    // Where the middle bar's ends point, and the uprights' ends with them.
    const double tipL = L + t - hg, tipR = R - t + hg, notch = tipL - L;
    const double axis = (L + R) / 2;
    constexpr bool S = true, O = false;
    Outline a, d, f, e;
    if (mitred) {
        // The bars keep the outer corners, so that the figure's outline stays closed; the seam
        // runs from just below each corner to the upright's inner edge.
        a = {{L, T, O}, {R, T, O}, {R, T + 1, S}, {R - t + 1, T + t, O}, {L + t - 1, T + t, S}, {L, T + 1, O}};
        d = {{L, B - 1, S}, {L + t - 1, B - t, O}, {R - t + 1, B - t, S}, {R, B - 1, O}, {R, B, O}, {L, B, O}};
        f = {{L, T + 1, S}, {L + t, T + t + 1, O}, {L + t, M - hg, S}, {tipL, M, O}, {L, M - notch, O}};
        e = {{L, M + notch, O}, {tipL, M, S}, {L + t, M + hg, O}, {L + t, B - t - 1, S}, {L, B - 1, O}};
    } else {
        a = {{L + h, T + h, O}, {L + t, T, O}, {R - t, T, O}, {R - h, T + h, S}, {R - t, T + t, O}, {L + t, T + t, S}};
        d = {{L + h, B - h, S}, {L + t, B - t, O}, {R - t, B - t, S}, {R - h, B - h, O}, {R - t, B, O}, {L + t, B, O}};
        f = {{L, T + t, O}, {L + h, T + h, S}, {L + t, T + t, O}, {L + t, M - hg, S}, {tipL, M, O}, {L, M - notch, O}};
        e = {{L, M + notch, O}, {tipL, M, S}, {L + t, M + hg, O}, {L + t, B - t, S}, {L + h, B - h, O}, {L, B - t, O}};
    }
    const Outline g = {{tipL, M, S}, {L + t, M - hg, O}, {R - t, M - hg, S}, {tipR, M, S}, {R - t, M + hg, O}, {L + t, M + hg, S}};
    // A point of the stroke's size in the middle of the bottom bar, so that it stays inside the
    // unlit figure: the point takes a cell of its own, as every character does.
    const Outline point = {{axis - h, B - t, O}, {axis + h, B - t, O}, {axis + h, B, O}, {axis - h, B, O}};
    return {a, mirrored(f, axis), mirrored(e, axis), d, e, f, g, point};
}

// The segments of a cell at its size, or `scale` times as large in device pixels: the same
// outlines, scaled before they are turned into pixels.
Segments segmentsFor(SegmentCell cell, bool bold, bool mitred, double lean, double scale = 1.0)
{
    Box b = boxFor(cell, bold);
    if (lean > 0) {
        // Leaning about the middle bar, by a pixel at least at the top and bottom so that a
        // small figure leans too; the figure narrows until its top-right and bottom-left
        // corners stay inside the cell.
        lean = std::max(lean, 1.0 / (b.mid - b.top));
        const double over = std::max(b.mid - b.top, b.bottom - b.mid) * lean - b.left;
        if (over > 0) {
            b.left += over;
            b.right -= over;
        }
    }
    std::array<Outline, 8> all = outlines(b, mitred);
    const SegmentCell device{static_cast<int>(std::ceil(cell.width * scale)),
                             static_cast<int>(std::ceil(cell.height * scale))};
    Segments s;
    for (size_t i = 0; i < all.size(); ++i) {
        for (Corner& c : all[i]) {
            c.x += (b.mid - c.y) * lean;
            c.x *= scale;
            c.y *= scale;
        }
        s[i] = rasterise(all[i], device, scale);
    }
    // The point lights only pixels of the bottom bar.
    Segment point;
    for (const QRect& run : s[7])
        for (const QRect& bar : s[3])
            if (const QRect both = run.intersected(bar); !both.isEmpty())
                point.push_back(both);
    s[7] = point;
    return s;
}

class SegmentFace final : public VectorFace {
public:
    SegmentFace(QString family, bool mitred, double lean) : family_(std::move(family)), mitred_(mitred), lean_(lean) {}
    QString family() const override { return family_; }
    int advance(int emPixels) const override { return segmentCell(emPixels).width; }

    void drawChar(QPainter& painter, QChar c, const QPoint& origin, int emPixels, bool bold,
                  const QColor& colour) const override
    {
        const unsigned lit = segmentsOf(c);
        if (lit == 0)
            return;
        fill(painter, cached(emPixels, bold, 1.0), lit, QPoint(origin.x(), origin.y() + 1), colour);
    }

    void drawCharScaled(QPainter& painter, QChar c, const QPoint& origin, int emPixels, bool bold,
                        const QColor& colour, double scale) const override
    {
        const unsigned lit = segmentsOf(c);
        if (lit == 0 || !(scale > 0) || scale > 64)
            return;
        const QPoint at(origin.x(), origin.y() + static_cast<int>(std::lround(scale)));
        fill(painter, cached(emPixels, bold, scale), lit, at, colour);
    }

private:
    // Figures stand one pixel (at the size drawn) below the top.
    static void fill(QPainter& painter, const Segments& s, unsigned lit, const QPoint& at, const QColor& colour)
    {
        for (size_t i = 0; i < s.size(); ++i)
            if (lit & (1u << i))
                for (const QRect& run : s[i])
                    painter.fillRect(run.translated(at), colour);
    }

    const Segments& cached(int emPixels, bool bold, double scale) const
    {
        const auto key = std::make_tuple(emPixels, bold, scale);
        auto it = cache_.find(key);
        if (it == cache_.end())
            it = cache_.emplace(key, segmentsFor(segmentCell(emPixels), bold, mitred_, lean_, scale)).first;
        return it->second;
    }

    QString family_;
    bool mitred_;
    double lean_;
    mutable std::map<std::tuple<int, bool, double>, Segments> cache_;
};

} // namespace

std::vector<std::unique_ptr<VectorFace>> makeSegmentFaces()
{
    std::vector<std::unique_ptr<VectorFace>> v;
    v.push_back(std::make_unique<SegmentFace>(QStringLiteral("Q_DegitA"), false, 0.0));
    v.push_back(std::make_unique<SegmentFace>(QStringLiteral("Q_DegitB"), true, 0.0));
    v.push_back(std::make_unique<SegmentFace>(QStringLiteral("Q_DegitC"), false, 0.10));
    return v;
}

} // namespace platform
