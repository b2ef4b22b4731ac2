#pragma once
// The fare table of the route that the board runs, and the route state kept beside it.
#include "route/FareRow.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace platform { class BinaryReader; }

/// What a fare cell is set from: a text or a number.
using FareCellValue = std::variant<std::string, double>;

/// The outcome of a load that did not throw: loaded, or refused with a message to show.
struct FareLoad {
    bool loaded = false;
    std::string refusal;
};

inline constexpr const char* kMsgNoRows = "指定した系統はデータの数が0(未登録)の可能性があります...";
inline constexpr const char* kMsgSectionTooLarge =
    "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.";

class DataIo {
public:
    DataIo() = default;

    /// Row r, 1..301; throws AppError 9 outside.
    const FareRow& Row(int r) const;

    /// Writes one cell: column 1 the name, 2 the ticket number, 3..152 Fares(column - 2).
    /// Throws AppError 9 for a row or column out of range, 6 for a number outside 16 bits.
    void SetFareCell(int row, int column, const FareCellValue& value);

    /// Empties every row: no name, ticket number 0, all fares 0.
    void ClearFareTable();

    /// Reads the route's fare file into the table. Throws AppError for open and read errors
    /// (the table then stays as it was); returns a refusal for an empty file or a start
    /// section beyond the data.
    FareLoad LoadFareFile(const std::string& path);

    /// Reads a fare file's contents from `in` (a file, or bytes in memory), as LoadFareFile does.
    FareLoad LoadFareData(platform::BinaryReader& in);

    int16_t RowCount = 0;
    int16_t CurrentRow = 1;
    int16_t StartSection = 1;
    std::string RouteText;

private:
    std::array<FareRow, kTableRows> table_{};
};
