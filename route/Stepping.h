#pragma once
// The rules of stepping through a route: where a step lands, and which sound it plays.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// The row a step moves to (index 0 back, 1 forward), or nothing when it is refused at
/// either end of the route.
std::optional<int16_t> stepTarget(int16_t currentRow, int16_t rowCount, int index);

/// The step sound: the one fixed file, or by the value 1, 2 or 3 of the chosen column of the
/// row stepped to; nothing for any other value.
std::optional<std::string> stepSound(bool alwaysTheOne, const std::string& theOne, int16_t columnValue,
                                     const std::array<std::string, 3>& byValue);
