/*
 * Builds a rounded rectangle as a union of one-pixel-high rows, and masks a widget with such a
 * region.
 */
#include "platform/qt/Regions.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {

QRegion roundRectRegion(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH)
{
    const int w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0)
        return {};
    // An ellipse larger than the rectangle is cut down to its size.
    const double rx = std::min(ellipseW, w) / 2.0, ry = std::min(ellipseH, h) / 2.0;
    QRegion r;
    for (int y = 0; y < h; ++y) {
        // Distance of this row's centre from the nearer corner ellipse's centre line.
        double dy = 0;
        if (y + 0.5 < ry) dy = ry - (y + 0.5);
        else if (h - (y + 0.5) < ry) dy = ry - (h - (y + 0.5));
        int inset = 0;
        if (dy > 0 && ry > 0) {
            double t = dy / ry;
            // With a 10 by 10 rectangle and 6 by 6 ellipses, row 0 has dy 2.5 and inset 1, so it
            // is 8 wide.
            inset = static_cast<int>(std::lround(rx - rx * std::sqrt(std::max(0.0, 1.0 - t * t))));
        }
        if (w - 2 * inset > 0)
            r += QRect(x1 + inset, y1 + y, w - 2 * inset, 1);
    }
    return r;
}

void applyWindowRegion(QWidget* w, const QRegion& region)
{
    w->setMask(region);
    w->update();
}

} // namespace platform
