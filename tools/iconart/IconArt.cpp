#include "tools/iconart/IconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace iconart {
namespace {

// Drawn on a 256-unit square and scaled, so that the shapes keep their proportions.
constexpr double kUnits = 256.0;

const QColor kCasing(44, 48, 54);
const QColor kFace(16, 17, 20);
const QColor kLit(255, 150, 24);
const QColor kUnlit(42, 30, 20);
const QColor kDots(255, 176, 64);
const QColor kPaper(250, 248, 240);
const QColor kPaperEdge(150, 146, 136);
const QColor kInk(30, 32, 36);

// Segments a..g of a seven-segment figure, as bits 0..6.
constexpr std::array<int, 10> kFigures{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// One segment of a figure in the box (x, y, w, h), its stroke t thick, with pointed ends.
QPolygonF segment(int which, double x, double y, double w, double h, double t)
{
    const double m = y + h / 2;
    auto across = [t](double x0, double x1, double cy) {
        return QPolygonF({{x0, cy}, {x0 + t / 2, cy - t / 2}, {x1 - t / 2, cy - t / 2}, {x1, cy},
                          {x1 - t / 2, cy + t / 2}, {x0 + t / 2, cy + t / 2}});
    };
    auto down = [t](double cx, double y0, double y1) {
        return QPolygonF({{cx, y0}, {cx + t / 2, y0 + t / 2}, {cx + t / 2, y1 - t / 2}, {cx, y1},
                          {cx - t / 2, y1 - t / 2}, {cx - t / 2, y0 + t / 2}});
    };
    const double gap = t * 0.18;
    switch (which) {
    case 0: return across(x + gap, x + w - gap, y);
    case 1: return down(x + w, y + gap, m - gap);
    case 2: return down(x + w, m + gap, y + h - gap);
    case 3: return across(x + gap, x + w - gap, y + h);
    case 4: return down(x, m + gap, y + h - gap);
    case 5: return down(x, y + gap, m - gap);
    default: return across(x + gap, x + w - gap, m);
    }
}

void drawFigure(QPainter& p, int figure, double x, double y, double w, double h, double t, const QColor& lit,
                const QColor& unlit)
{
    for (int s = 0; s < 7; ++s) {
        const bool on = (kFigures[static_cast<size_t>(figure)] >> s) & 1;
        if (!on && !unlit.isValid())
            continue;
        p.setBrush(on ? lit : unlit);
        p.drawPolygon(segment(s, x, y, w, h, t));
    }
}

void drawBoard(QPainter& p)
{
    // The casing and the dark face.
    p.setPen(Qt::NoPen);
    p.setBrush(kCasing);
    p.drawRoundedRect(QRectF(8, 16, 240, 184), 26, 26);
    p.setBrush(kFace);
    p.drawRoundedRect(QRectF(20, 28, 216, 160), 16, 16);

    // The stop name: a row of LED dots.
    p.setBrush(kDots);
    for (int col = 0; col < 17; ++col)
        for (int row = 0; row < 3; ++row)
            if ((col * 7 + row * 3) % 5 != 0)
                p.drawEllipse(QPointF(44 + col * 10.5, 48 + row * 10), 3.4, 3.4);

    // A fare of three figures, right of the ticket.
    const std::array<int, 3> fare{2, 3, 0};
    for (size_t i = 0; i < fare.size(); ++i)
        drawFigure(p, fare[i], 104 + static_cast<double>(i) * 46, 92, 32, 70, 11, kLit, kUnlit);
}

void drawTicket(QPainter& p)
{
    // A boarding ticket in front of the board's lower left corner, its number in ink.
    QPainterPath ticket;
    ticket.addRoundedRect(QRectF(8, 132, 88, 112), 8, 8);
    QPainterPath notch;
    notch.addEllipse(QPointF(96, 188), 10, 10);
    p.setPen(QPen(kPaperEdge, 3));
    p.setBrush(kPaper);
    p.drawPath(ticket.subtracted(notch));
    p.setPen(QPen(kPaperEdge, 2, Qt::DashLine));
    p.drawLine(QPointF(22, 152), QPointF(82, 152));
    p.setPen(Qt::NoPen);
    drawFigure(p, 1, 24, 170, 20, 52, 8, kInk, QColor());
    drawFigure(p, 2, 58, 170, 20, 52, 8, kInk, QColor());
}

} // namespace

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / kUnits, size / kUnits);
    drawBoard(p);
    drawTicket(p);
    p.end();
    return image;
}

} // namespace iconart
