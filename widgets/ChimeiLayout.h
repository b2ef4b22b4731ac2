#pragma once
// Where the pieces of a stop name go on the LED strip: the layout table by the number of
// byte pairs of the name's Shift-JIS form, with and without the "次は" prefix.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

/// The pieces of a name's Shift-JIS bytes, at most `maxPieces`: piece i holds bytes 2i − 1 and
/// 2i, except that a double-byte character the pairing would split goes whole to the piece that
/// holds its second byte, and is then all that piece holds. No piece is ever half a character.
std::vector<std::string> chimeiPieces(std::string_view sjis, size_t maxPieces);
