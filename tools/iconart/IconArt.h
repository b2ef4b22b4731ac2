#pragma once
// The program's icon for the desktop's menus and windows: a small fare board, drawn in vectors
// so that every size is drawn, not scaled.
#include <QImage>

#include <array>

namespace iconart {

/// The sizes the icon is installed at (pixels a side).
inline constexpr std::array<int, 5> kIconSizes{32, 48, 64, 128, 256};

/// Draws the icon, `size` pixels a side, on a transparent ground.
QImage drawIcon(int size);

} // namespace iconart
