#pragma once
#include <QSize>

namespace platform {
/// The whole screen's size in pixels (the task bar is not taken off).
QSize screenSize();
} // namespace platform
