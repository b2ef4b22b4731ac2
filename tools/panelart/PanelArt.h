#pragma once
// The built-in picture of the board's face, drawn from the board's layout.
#include <QImage>
#include <QRect>

namespace panelart {

/// The grey cell that frames fare digit (row 0-2, col 0-9): as large around the digit as
/// the gaps to the neighbouring cells and labels allow, never reaching into a label.
QRect fareCellRect(int row, int col);

/// Draws the face, 614 by 263 pixels times `scale` (the same drawing larger, for a board
/// drawn larger); a null image when the Gothic face is not installed.
QImage drawPanelArt(int scale = 1);

} // namespace panelart
