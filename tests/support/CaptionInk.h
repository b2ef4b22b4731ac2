#pragma once
// The colour a control's caption is drawn in, read from the control rendered offscreen.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace testing_support {

/// How far apart two colours are: the sum of the channels' differences.
inline int colourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// The ink inside area of w as drawn: the pixel there farthest from the face behind the
/// caption (the commonest colour along the area's edge, which the caption does not reach).
/// Glyph strokes have cores of nearly full colour; smoothed edges lie between them and the face.
/// With `shadow` (an etched caption's light shadow) given, pixels lighter than the face belong to
/// the shadow and are not ink.
inline QColor captionInk(QWidget* w, const QRect& area, const QColor& shadow = QColor())
{
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = area.intersected(img.rect());
    if (r.isEmpty())
        return {};
    std::map<QRgb, int> edge;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (y == r.top() || y == r.bottom() || x == r.left() || x == r.right())
                ++edge[img.pixel(x, y) & 0xFFFFFFu];
    const QColor face(std::max_element(edge.begin(), edge.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first);
    QColor ink = face;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (const QColor c(img.pixel(x, y));
                colourDistance(c, face) > colourDistance(ink, face) && !(shadow.isValid() && c.lightness() > face.lightness()))
                ink = c;
    return ink;
}

/// How many pixels inside area of w, as drawn, are within a small distance of colour.
inline int pixelsNear(QWidget* w, const QRect& area, const QColor& colour)
{
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = area.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (colourDistance(QColor(img.pixel(x, y)), colour) < 60)
                ++n;
    return n;
}

/// Whether ink is the colour rather than the other a caption could be drawn in, give or take
/// the smoothing that leaves a thin stroke's core short of its full colour.
inline ::testing::AssertionResult drawnIn(const QColor& ink, const QColor& colour, const QColor& rather)
{
    const int off = colourDistance(ink, colour);
    if (off <= 100 && off < colourDistance(ink, rather))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn in " << ink.name().toStdString() << ", not "
                                         << colour.name().toStdString();
}

/// The caption ink of a button, inside its border and padding.
inline QColor buttonInk(QWidget* b) { return captionInk(b, b->rect().adjusted(4, 4, -4, -4)); }

} // namespace testing_support
