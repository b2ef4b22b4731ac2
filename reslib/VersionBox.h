#pragma once
// The companion library's version box.
#include <functional>
#include <string>

class QWidget;

namespace reslib {

/// Shows the text in a modal box on `owner` until the user closes it.
void Call_dlg110(QWidget* owner, int kind, const std::string& text);

using VersionBoxFn = std::function<void(QWidget* owner, int kind, const std::string& text)>;

} // namespace reslib
