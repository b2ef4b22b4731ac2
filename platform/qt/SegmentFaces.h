#pragma once
// The three seven-segment faces of the digit displays, drawn as a lit LED display's segments
// are: "Q_DegitA" (pointed segments meeting on the diagonals), "Q_DegitB" (bevelled segments
// with mitred corners) and "Q_DegitC" (the pointed segments, leaning). Each has the figures 0
// to 9, a minus sign, a decimal point, the E of an exponent, a space that draws nothing, and
// one fixed pitch: at the four type sizes of the digit displays the advance is the cell width
// exactly, and every pixel of every character lies inside the "8" of its cell.
#include "platform/qt/VectorFaces.h"

#include <memory>
#include <vector>

namespace platform {

/// The cell a segment face draws in at an em of `emPixels`: advance and figure height.
struct SegmentCell {
    int width;
    int height;
};
SegmentCell segmentCell(int emPixels);

/// The decimal point's bit in segmentsOf: it lights the middle of the bottom segment.
inline constexpr unsigned kDecimalPoint = 1u << 7;

/// Bit i set when segment i (a = 0 .. g = 6) is lit in `c`, kDecimalPoint for a point; 0 for
/// characters without shape.
unsigned segmentsOf(QChar c);

/// The three faces, in the order A, B, C.
std::vector<std::unique_ptr<VectorFace>> makeSegmentFaces();

} // namespace platform
