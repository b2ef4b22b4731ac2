#pragma once
// Keeping a window on the screen: where a window that would stick out of the screens goes.
#include <vector>

namespace platform {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowPoint {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPoint&) const = default;
};

/// The top-left for `window` (its outer frame) that keeps it wholly on the screen holding most
/// of it, moved the least distance; its own top-left when every part of it is on a screen
/// already (across the seam of two screens, too).
/// A window on no screen goes to the nearest one; one larger than the screen keeps its left
/// and top edges (caption and close box) on it. No screens: the window stays.
WindowPoint keepOnScreen(const WindowRect& window, const std::vector<WindowRect>& screens);

} // namespace platform
