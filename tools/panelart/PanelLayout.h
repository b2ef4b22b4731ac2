#pragma once
// Where the board's controls sit on its face, and so where the picture puts the fields
// that frame them. The positions are those of the display window's controls.
#include <QRect>

#include <array>

namespace panelart {

inline constexpr int kWidth = 614;
inline constexpr int kHeight = 263;

/// The stop-name display.
inline constexpr QRect kStopNameField{113, 35, 432, 56};

/// Left edges of the ten columns of fare digits and ticket-number labels.
inline constexpr std::array<int, 10> kColumnX{48, 103, 157, 212, 266, 321, 375, 430, 484, 539};
/// Tops of the three rows of fare digits.
inline constexpr std::array<int, 3> kDigitRowY{143, 182, 220};
/// Tops of the ticket-number labels above each row of digits.
inline constexpr std::array<int, 3> kLabelRowY{126, 163, 202};

inline constexpr int kDigitWidth = 52;
inline constexpr int kDigitHeight = 20;
inline constexpr int kCellWidth = 13; // one figure of a fare digit
inline constexpr int kLabelHeight = 16;

/// The fare digit of column col (0-9) in row row (0-2).
constexpr QRect digitRect(int row, int col)
{
    return {kColumnX[static_cast<size_t>(col)], kDigitRowY[static_cast<size_t>(row)], kDigitWidth, kDigitHeight};
}

/// The ticket-number label above that digit.
constexpr QRect labelRect(int row, int col)
{
    return {kColumnX[static_cast<size_t>(col)], kLabelRowY[static_cast<size_t>(row)], kDigitWidth, kLabelHeight};
}

} // namespace panelart
