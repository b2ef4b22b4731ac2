#pragma once
// The three seven-segment faces of the digit displays: "Q_DegitA" (hexagonal segments),
// "Q_DegitB" (block segments) and "Q_DegitC" (slanted segments). Each has the figures 0 to 9
// and a minus sign, a space that draws nothing, and one fixed pitch: at the four type sizes of
// the digit displays the advance is the cell width exactly, and every segment of every
// character lies inside the "8" of its cell.
#include "platform/VectorFaces.h"

#include <memory>
#include <vector>

namespace platform {

/// The cell a segment face draws in at an em of `emPixels`: advance and figure height.
struct SegmentCell {
    int width;
    int height;
};
SegmentCell segmentCell(int emPixels);

/// Bit i set when segment i (a = 0 .. g = 6) is lit in `c`; 0 for characters without shape.
unsigned segmentsOf(QChar c);

/// The three faces, in the order A, B, C.
std::vector<std::unique_ptr<VectorFace>> makeSegmentFaces();

} // namespace platform
