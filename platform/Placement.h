#pragma once
// Placing a top-level window by its outer frame. A window manager adds its frame (and may
// first put the window where it likes) after the window is shown, so the placement is made
// again until the framed window sits where it should.
class QWidget;

namespace platform {

/// Puts the window's frame so that its bottom-right corner lies on the screen's, and keeps
/// doing so until the window manager has framed it there (for a few seconds at most).
void placeAtBottomRight(QWidget* window);

/// Stops a placement still in progress, for a caller that puts the window elsewhere.
void cancelPlacement(QWidget* window);

} // namespace platform
