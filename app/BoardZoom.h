#pragma once
// How large the board is drawn: a whole factor of its own size in a window of its size, or, on
// a full screen, the largest whole factor that fits, centred.
#include <cstdint>

inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 4;

/// The factor brought into 1 to 4.
int clampZoom(int factor);

/// Where the board goes in an area: its factor and its top-left corner.
struct BoardPlacement {
    int factor = 1;
    int x = 0;
    int y = 0;
};

/// The largest whole factor (at least 1) at which a board of boardW × boardH fits areaW × areaH,
/// centred there; a board larger than the area at 1 is put at the area's top-left.
BoardPlacement fitBoard(int areaW, int areaH, int boardW, int boardH);
