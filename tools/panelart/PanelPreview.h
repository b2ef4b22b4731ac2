#pragma once
// The face with stand-ins for what the board draws on it (labels, some fares, a stop
// name), to judge the picture by eye after a change.
#include <QImage>

namespace panelart {

/// Draws sample labels, fares and a stop name over a copy of face.
QImage drawPreview(const QImage& face);

} // namespace panelart
