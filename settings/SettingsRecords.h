#pragma once
// The settings records that the windows copy their state into for the settings file, and
// the file's unit for window positions (1/1440 inch: 15 per pixel at 96 dots per inch).
#include <cmath>
#include <cstdint>

/// The display window's position.
struct FormInfo {
    int32_t Left = 0;
    int32_t Top = 0;
};

/// The control panel's state.
struct CtrlDataInfo {
    int16_t BackPanel = 0;
    int32_t ScrollSpeed = 1;
    int32_t ScrollStartWait = 0;
    int16_t LateNight = 0;
    int16_t PreviewOpen = 0;
    int32_t Left = 0;
    int32_t Top = 0;
};

inline constexpr int kTwipsPerPixel = 15;

/// Pixels to the file's unit.
inline int32_t pixelsToTwips(int px) { return static_cast<int32_t>(px) * kTwipsPerPixel; }
/// The file's unit to whole pixels.
inline int twipsToPixels(int32_t twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
