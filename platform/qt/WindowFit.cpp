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

bool within(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const WindowRect& s)
{
    return x0 >= s.x && y0 >= s.y && x1 <= int64_t{s.x} + s.width && y1 <= int64_t{s.y} + s.height;
}

// Whether every part of the window is on one screen or another: a window the user put across
// the seam of two screens is wholly seen, and stays where it is. The window is cut along every
// screen edge that crosses it; each piece then lies wholly inside a screen or wholly outside.
bool seenWhole(const WindowRect& w, const std::vector<WindowRect>& screens)
{
    const int64_t left = w.x, top = w.y, right = left + std::max(w.width, 1), bottom = top + std::max(w.height, 1);
    std::vector<int64_t> xs{left, right}, ys{top, bottom};
    for (const WindowRect& s : screens) {
        for (const int64_t x : {int64_t{s.x}, int64_t{s.x} + s.width})
            if (x > left && x < right)
                xs.push_back(x);
        for (const int64_t y : {int64_t{s.y}, int64_t{s.y} + s.height})
            if (y > top && y < bottom)
                ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1])
                continue;
            if (std::none_of(screens.begin(), screens.end(), [&](const WindowRect& s) {
                    return within(xs[i], ys[j], xs[i + 1], ys[j + 1], s);
                }))
                return false;
        }
    return true;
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
    if (seenWhole(window, screens))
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
