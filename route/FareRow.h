#pragma once
// One stop of a route: its name, the ticket number taken there, and the fare owed there
// by the holder of each ticket number 1..150.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kFareCount = 150;
inline constexpr int kTableRows = 301;

struct FareRow {
    std::string StopName;
    int16_t TicketNumber = 0;
    std::array<int16_t, kFareCount> FareValues{};

    /// Fares(k), k = 1..150.
    int16_t Fares(int k) const { return FareValues.at(static_cast<size_t>(k - 1)); }
    int16_t& Fares(int k) { return FareValues.at(static_cast<size_t>(k - 1)); }

    bool operator==(const FareRow&) const = default;
};
