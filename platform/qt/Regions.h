#pragma once
// Window regions: a window or key clipped to a rounded rectangle, as the board's casing is.
#include <QRegion>

class QWidget;

namespace platform {

/// The rounded rectangle from (x1, y1) to (x2, y2), right and bottom exclusive, with corner
/// ellipses ellipseW wide and ellipseH high.
QRegion roundRectRegion(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH);

/// Clips the window to the region and redraws it; clicks outside fall through.
void applyWindowRegion(QWidget* w, const QRegion& region);

} // namespace platform
