#include "app/BoardZoom.h"

#include <algorithm>

int clampZoom(int factor) { return std::clamp(factor, kMinZoom, kMaxZoom); }

BoardPlacement fitBoard(int areaW, int areaH, int boardW, int boardH)
{
    BoardPlacement p;
    if (boardW <= 0 || boardH <= 0)
        return p;
    p.factor = std::max(1, std::min(areaW / boardW, areaH / boardH));
    // 64-bit: a factor of a huge area times the board's size must not overflow.
    const auto w = static_cast<int64_t>(boardW) * p.factor, h = static_cast<int64_t>(boardH) * p.factor;
    p.x = static_cast<int>(std::max<int64_t>(0, (areaW - w) / 2));
    p.y = static_cast<int>(std::max<int64_t>(0, (areaH - h) / 2));
    return p;
}
