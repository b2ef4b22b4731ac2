/*
 * Stateless rules for drawing a character: DrawDot54 first swaps in the horizontal counterpart,
 * then picks the face from its Shift-JIS code and the font mode.
 */
#include "widgets/ChimeiFonts.h"

#include "platform/text/ShiftJis.h"

int sjisFirstCode(const std::string& utf8)
{
    const std::string b = platform::toShiftJis(utf8);
    if (b.empty())
        return -1;
    const auto lead = static_cast<unsigned char>(b[0]);
    // Without the size check, a lone lead byte would be combined with a missing trail byte.
    if (sjisLeadByte(lead) && b.size() >= 2)
        return lead * 256 + static_cast<unsigned char>(b[1]);
    return lead;
}

ChimeiFace chimeiFaceFor(int fontMode, int code)
{
    const bool doubleByte = code > 0xFF;
    // Kanji start at 0x889F (亜); kana, full-width letters and signs lie below.
    const bool kanji = doubleByte && code >= 0x889F;
    switch (fontMode) {
    case 1: return ChimeiFace::Mincho;
    case 2: return doubleByte && !kanji ? ChimeiFace::Mincho : ChimeiFace::Gothic;
    case 3: return doubleByte && !kanji ? ChimeiFace::Gothic : ChimeiFace::Mincho;
    // Gothic covers full-width ０ (0x824F) to ｚ (0x829A); あ (0x82A0) already gets Mincho.
    case 4: return code >= 0x824F && code <= 0x829A ? ChimeiFace::Gothic : ChimeiFace::Mincho;
    default: return ChimeiFace::Gothic;
    }
}

std::string horizontalCounterpart(const std::string& piece)
{
    if (piece == "丨") return "ー";
    if (piece == "｜") return "－";
    if (piece == "↓") return "→";
    if (piece == "↑") return "←";
    return piece;
}

std::optional<ChimeiFace> tsugiFace(int tsugiwaFontMode)
{
    switch (tsugiwaFontMode) {
    case 0: case 1: return ChimeiFace::Gothic;
    case 2: case 3: return ChimeiFace::Mincho;
    default: return std::nullopt;
    }
}

std::optional<ChimeiFace> waFace(int tsugiwaFontMode)
{
    switch (tsugiwaFontMode) {
    case 0: case 3: return ChimeiFace::Gothic;
    // Mode 1 sets this against a Gothic "次"; mode 3 is the reverse.
    case 1: case 2: return ChimeiFace::Mincho;
    default: return std::nullopt;
    }
}
