#pragma once
// Where the pieces of a stop name go on the LED strip: the layout table by the number of
// byte pairs of the name's Shift-JIS form, with and without the "次は" prefix.
#include <cstdint>

inline constexpr int kChimeiDisplayWidth = 432; // the frame: eight cells
inline constexpr int kChimeiCellPitch = 54;

struct ChimeiLayout {
    int firstX = 0;     // x of piece 1
    int step = 0;       // added for every further piece
    int count = 0;      // pieces to draw (those past the end of the name are empty)
    int stripWidth = kChimeiDisplayWidth;
    bool scrolls = false;
};

/// The layout of a name of `byteLength` Shift-JIS bytes; `prefix` when the prefix is shown.
ChimeiLayout chimeiLayout(int32_t byteLength, bool prefix);
