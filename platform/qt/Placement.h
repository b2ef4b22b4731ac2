#pragma once
// Placing a top-level window by its outer frame. A window manager adds its frame (and may
// first put the window where it likes) after the window is shown, so the placement is made
// again each time the manager moves the window, until the framed window sits where it should.
// Every placement keeps the frame wholly on the screen that holds most of it.
class QPoint;
class QWidget;

namespace platform {

/// Puts the window's frame so that its bottom-right corner lies on the screen's, and does so
/// again whenever the window manager frames or moves it, until it is framed there (for a few
/// seconds at most).
void placeAtBottomRight(QWidget* window);

/// Puts the window's frame with its top-left at `topLeft` (moved the least onto the screen
/// when it would stick out), in the same way; a borderless window is simply moved.
void placeAt(QWidget* window, const QPoint& topLeft);

/// Moves the window the least that keeps its frame wholly on the screen holding most of it
/// (after it has grown, say); leaves it where it is when it fits. A placement in progress
/// takes the new size into account.
void keepOnScreen(QWidget* window);

/// Keeps the window on the screens from now on: whenever a screen changes its size (or one is
/// added or taken away), the window is moved the least that keeps it wholly on one.
void keepOnScreenAsScreensChange(QWidget* window);

/// Stops a placement still in progress, for a caller that puts the window elsewhere.
void cancelPlacement(QWidget* window);

/// Whether a placement of the window still waits for its frame.
bool placementInProgress(const QWidget* window);

} // namespace platform
