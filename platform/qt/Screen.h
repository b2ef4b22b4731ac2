#pragma once
#include "platform/qt/WindowFit.h"

#include <QSize>
#include <vector>

namespace platform {
/// The whole screen's size in pixels (the task bar is not taken off).
QSize screenSize();
/// Every screen's whole area in the desktop's pixels, the main screen first.
std::vector<WindowRect> screenAreas();
} // namespace platform
