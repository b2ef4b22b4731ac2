/*
 * Decides, without touching a window, which row a back or forward step reaches and which sound
 * file goes with it; an empty result means no move or no sound.
 */
#include "route/Stepping.h"

std::optional<int16_t> stepTarget(int16_t currentRow, int16_t rowCount, int index)
{
    if (index == 0)
        return currentRow <= 1 ? std::nullopt : std::optional<int16_t>(static_cast<int16_t>(currentRow - 1));
    if (index == 1)
        return currentRow >= rowCount ? std::nullopt : std::optional<int16_t>(static_cast<int16_t>(currentRow + 1));
    return std::nullopt;
}

std::optional<std::string> stepSound(bool alwaysTheOne, const std::string& theOne, int16_t columnValue,
                                     const std::array<std::string, 3>& byValue)
{
    if (alwaysTheOne)
        return theOne;
    // Values 1 to 3 pick array positions 0 to 2.
    if (columnValue >= 1 && columnValue <= 3)
        return byValue[static_cast<size_t>(columnValue - 1)];
    return std::nullopt;
}
