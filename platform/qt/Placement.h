#pragma once
// Placing a top-level window by its outer frame. A window manager adds its frame (and may
// first put the window where it likes) after the window is shown, so the placement is made
// again each time the manager moves the window, until the framed window sits where it should.
class QWidget;

namespace platform {

/// Puts the window's frame so that its bottom-right corner lies on the screen's, and does so
/// again whenever the window manager frames or moves it, until it is framed there (for a few
/// seconds at most).
void placeAtBottomRight(QWidget* window);

/// Stops a placement still in progress, for a caller that puts the window elsewhere.
void cancelPlacement(QWidget* window);

} // namespace platform
