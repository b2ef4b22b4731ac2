#pragma once
// Placing a top-level window by its outer frame. A window manager adds its frame after the
// window is shown, so a placement made at once is made again when the frame becomes known.
class QWidget;

namespace platform {

/// Puts the window's frame so that its bottom-right corner lies on the screen's; repeats it
/// once the window manager reports the frame, unless the window was moved meanwhile.
void placeAtBottomRight(QWidget* window);

} // namespace platform
