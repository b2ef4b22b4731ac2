#include "platform/qt/WindowFit.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// Counted in 64 bits: a stored place can be far away.
int64_t overlap(int64_t a, int64_t aLength, int64_t b, int64_t bLength)
{
    return std::max<int64_t>(0, std::min(a + aLength, b + bLength) - std::max(a, b));
}

int64_t gap(int64_t a, int64_t aLength, int64_t b, int64_t bLength)
{
    if (a + aLength <= b)
        return b - (a + aLength);
    if (b + bLength <= a)
        return a - (b + bLength);
    return 0;
}

bool within(const WindowRect& w, const WindowRect& s)
{
    return w.x >= s.x && w.y >= s.y && int64_t{w.x} + w.width <= int64_t{s.x} + s.width
           && int64_t{w.y} + w.height <= int64_t{s.y} + s.height;
}

// On one axis: the least move that puts [at, at + length) inside [from, from + room); the
// start edge stays on when it cannot all fit.
int fit(int at, int length, int from, int room)
{
    if (length >= room)
        return from;
    return static_cast<int>(std::clamp<int64_t>(at, from, int64_t{from} + room - length));
}

} // namespace

WindowPoint keepOnScreen(const WindowRect& window, const std::vector<WindowRect>& screens)
{
    const WindowPoint stays{window.x, window.y};
    if (screens.empty())
        return stays;
    for (const WindowRect& s : screens)
        if (within(window, s))
            return stays;
    // The screen holding most of the window; when none holds any, the nearest one.
    const WindowRect* best = &screens.front();
    int64_t bestArea = -1;
    int64_t bestGap = 0;
    for (const WindowRect& s : screens) {
        const int64_t area =
            overlap(window.x, window.width, s.x, s.width) * overlap(window.y, window.height, s.y, s.height);
        const int64_t dx = gap(window.x, window.width, s.x, s.width);
        const int64_t dy = gap(window.y, window.height, s.y, s.height);
        const int64_t g = dx * dx + dy * dy;
        if (area > bestArea || (area == 0 && bestArea == 0 && g < bestGap)) {
            best = &s;
            bestArea = area;
            bestGap = g;
        }
    }
    return {fit(window.x, window.width, best->x, best->width), fit(window.y, window.height, best->y, best->height)};
}

} // namespace platform
