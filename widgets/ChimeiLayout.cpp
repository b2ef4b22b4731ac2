/*
 * Turns a name's byte length into positions on the strip and cuts its Shift-JIS bytes into the
 * pieces drawn there. Both work in byte pairs, one pair to a cell, so piece i goes to the i-th
 * position of the layout.
 */
#include "widgets/ChimeiLayout.h"

#include "widgets/ChimeiFonts.h"

#include <algorithm>

namespace {

struct Row {
    int firstX, step;
};

// Indexed by byte pairs 0..8 (8 stands for 8 or more).
constexpr Row kPlain[] = {{0, 0}, {188, 0}, {81, 216}, {54, 135}, {27, 108}, {27, 81}, {0, 75}, {0, 62}, {0, 54}};
constexpr Row kPrefixed[] = {{0, 0}, {242, 0}, {162, 162}, {135, 108}, {135, 71}, {108, 67}, {108, 54}, {108, 54}, {108, 54}};

} // namespace

ChimeiLayout chimeiLayout(int32_t byteLength, bool prefix)
{
    const int64_t n = byteLength < 0 ? 0 : byteLength;
    const int64_t pairs = n / 2;
    const Row row = (prefix ? kPrefixed : kPlain)[pairs >= 8 ? 8 : pairs];

    ChimeiLayout l;
    l.firstX = row.firstX;
    l.step = row.step;
    // The prefix counts as two more cells, four bytes. With it, 14 bytes give 18, a strip of 9 ×
    // 54 = 486 pixels that scrolls; 12 bytes give 16 and stay at 432.
    const int64_t count = prefix && pairs >= 1 ? n + 4 : n;
    int64_t width = kChimeiDisplayWidth;
    if (prefix && pairs >= 7)
        width = (n + 4) / 2 * kChimeiCellPitch;
    else if (!prefix && pairs >= 8)
        width = pairs * kChimeiCellPitch;
    // Bounded so that a name of any length keeps the counts in range.
    constexpr int64_t kMax = 1 << 24;
    l.count = static_cast<int>(count < kMax ? count : kMax);
    l.stripWidth = static_cast<int>(width < kMax ? width : kMax);
    l.scrolls = count / 2 >= 9;
    return l;
}

std::vector<std::string> chimeiPieces(std::string_view sjis, size_t maxPieces)
{
    std::vector<std::string> pieces(std::min((sjis.size() + 1) / 2, maxPieces));
    for (size_t i = 0; i < sjis.size();) {
        const auto lead = static_cast<unsigned char>(sjis[i]);
        const size_t len = sjisLeadByte(lead) && i + 1 < sjis.size() ? 2 : 1;
        // The last byte decides the piece. For a single byte, a double-byte character and another
        // single byte, the character (offsets 1 and 2) fills piece 1, and the byte at offset 3
        // finds that piece taken and is left out.
        const size_t piece = (i + len - 1) / 2;
        if (piece >= pieces.size())
            break;
        std::string& p = pieces[piece];
        if (len == 2)
            p.assign(sjis.substr(i, 2));
        else if (p.size() != 2 || !sjisLeadByte(static_cast<unsigned char>(p[0])))
            p += sjis[i];
        i += len;
    }
    return pieces;
}
