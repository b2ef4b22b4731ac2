#pragma once
// Which typeface each stop-name character and each prefix character gets, the characters
// drawn by their horizontal counterparts, and the size of the LED glyph raster.
#include <optional>
#include <string>

enum class ChimeiFace { Gothic, Mincho };

// The glyph raster: the type is set so that every kana, JIS level-1 kanji and full-width
// letter and digit of the regular faces fits the sampled window whole (see the font tests).
inline constexpr int kChimeiEmPixels = 18;      // the 14 and 14.25 point type
inline constexpr int kChimeiSmallEmPixels = 16; // the 12 point type of the small "は"
inline constexpr int kChimeiSmallOffsetY = 4;   // the small "は" sits this many dots lower
inline constexpr int kChimeiSampleColumns = 18; // a 19th column would overlap the next cell
inline constexpr int kChimeiSampleRows = 19;    // the 56-pixel strip has room for a 19th row
inline constexpr int kChimeiDotPitch = 3;

/// Whether `b` begins a double-byte character of code page 932.
constexpr bool sjisLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

/// The Shift-JIS code of the first character: lead byte × 256 + trail byte for a double-byte
/// character, the byte for a single-byte one, -1 for the empty text.
int sjisFirstCode(const std::string& utf8);

/// The face of a stop-name character of Shift-JIS code `code` under `fontMode`.
ChimeiFace chimeiFaceFor(int fontMode, int code);

/// "丨" → "ー", "｜" → "－", "↓" → "→", "↑" → "←"; any other text unchanged.
std::string horizontalCounterpart(const std::string& piece);

/// The face of "次" under `tsugiwaFontMode`; none (keep the current face) outside 0 to 3.
std::optional<ChimeiFace> tsugiFace(int tsugiwaFontMode);
/// The face of "は" under `tsugiwaFontMode`; none (keep the current face) outside 0 to 3.
std::optional<ChimeiFace> waFace(int tsugiwaFontMode);
