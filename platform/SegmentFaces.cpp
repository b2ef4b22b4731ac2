#include "platform/SegmentFaces.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPolygonF>
#include <array>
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

// The seven segments a to g (a top, then clockwise, g the middle) of one face in one cell,
// relative to the cell's top-left corner.
using SegmentShapes = std::array<QPolygonF, 7>;

// The frame of the seven segments inside a cell: outer edges, middle, stroke, gap.
struct Frame {
    double left, right, top, bottom, middle, stroke, gap;
};

Frame frameFor(SegmentCell cell, double strokeRatio, bool bold)
{
    Frame f{};
    const double w = cell.width;
    const double h = cell.height;
    f.stroke = std::max(2.0, std::round(w * strokeRatio));
    if (bold)
        f.stroke += std::max(1.0, std::round(f.stroke * 0.3));
    f.left = std::max(1.0, std::round(w * 0.12));
    f.right = w - f.left;
    f.top = std::max(1.0, std::round(h * 0.06));
    f.bottom = h - f.top;
    f.middle = std::round((f.top + f.bottom) / 2.0 * 2.0) / 2.0;
    f.gap = std::max(0.5, f.stroke * 0.2);
    return f;
}

QPolygonF hexHorizontal(double yc, double x0, double x1, double half, double gap)
{
    return QPolygonF({{x0 + gap, yc}, {x0 + gap + half, yc - half}, {x1 - gap - half, yc - half},
                      {x1 - gap, yc}, {x1 - gap - half, yc + half}, {x0 + gap + half, yc + half}});
}

QPolygonF hexVertical(double xc, double y0, double y1, double half, double gap)
{
    return QPolygonF({{xc, y0 + gap}, {xc + half, y0 + gap + half}, {xc + half, y1 - gap - half},
                      {xc, y1 - gap}, {xc - half, y1 - gap - half}, {xc - half, y0 + gap + half}});
}

QPolygonF rect(double x0, double y0, double x1, double y1)
{
    return QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Hexagonal segments on the centre lines of the frame; a = 0, b, c, d, e, f, g = 6.
SegmentShapes hexSegments(const Frame& f)
{
    const double h = f.stroke / 2.0;
    const double xl = f.left + h, xr = f.right - h, yt = f.top + h, yb = f.bottom - h;
    return {hexHorizontal(yt, xl, xr, h, f.gap),        hexVertical(xr, yt, f.middle, h, f.gap),
            hexVertical(xr, f.middle, yb, h, f.gap),     hexHorizontal(yb, xl, xr, h, f.gap),
            hexVertical(xl, f.middle, yb, h, f.gap),     hexVertical(xl, yt, f.middle, h, f.gap),
            hexHorizontal(f.middle, xl, xr, h, f.gap)};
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
        const SegmentShapes s = shapes(segmentCell(emPixels), bold);
        painter.save();
        // Whole pixels only: a lit segment covers exactly the pixels of its unlit twin.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const QPointF at(origin.x(), origin.y() + 1); // figures stand one pixel below the top
        for (size_t i = 0; i < s.size(); ++i)
            if (lit & (1u << i))
                painter.drawPolygon(s[i].translated(at));
        painter.restore();
    }

    virtual SegmentShapes shapes(SegmentCell cell, bool bold) const = 0;

private:
    QString family_;
};

class HexFace final : public SegmentFace {
public:
    HexFace() : SegmentFace(QStringLiteral("Q_DegitA")) {}
    SegmentShapes shapes(SegmentCell cell, bool bold) const override
    {
        return hexSegments(frameFor(cell, 0.18, bold));
    }
};

class BlockFace final : public SegmentFace {
public:
    BlockFace() : SegmentFace(QStringLiteral("Q_DegitB")) {}
    SegmentShapes shapes(SegmentCell cell, bool bold) const override
    {
        // Square bars: full-width horizontals, verticals between them, a pixel apart.
        const Frame f = frameFor(cell, 0.22, bold);
        const double t = f.stroke, g = 1.0, half = t / 2.0;
        const double mt = std::round(f.middle - half), mb = mt + t;
        return {rect(f.left, f.top, f.right, f.top + t),
                rect(f.right - t, f.top + t + g, f.right, mt - g),
                rect(f.right - t, mb + g, f.right, f.bottom - t - g),
                rect(f.left, f.bottom - t, f.right, f.bottom),
                rect(f.left, mb + g, f.left + t, f.bottom - t - g),
                rect(f.left, f.top + t + g, f.left + t, mt - g),
                rect(f.left, mt, f.right, mb)};
    }
};

class SlantFace final : public SegmentFace {
public:
    SlantFace() : SegmentFace(QStringLiteral("Q_DegitC")) {}
    SegmentShapes shapes(SegmentCell cell, bool bold) const override
    {
        // Hexagonal segments leaning right, narrowed so that the lean stays in the cell.
        constexpr double kLean = 0.12;
        Frame f = frameFor(cell, 0.17, bold);
        const double lean = (f.middle - f.top) * kLean;
        f.left += lean;
        f.right -= lean;
        SegmentShapes s = hexSegments(f);
        for (QPolygonF& poly : s)
            for (QPointF& p : poly)
                p.setX(p.x() + (f.middle - p.y()) * kLean);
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
