/*
 * Moves a window with the mouse, leaving the work to the window system where it accepts. Otherwise
 * begin() grabs the mouse, and the event filter moves the window until the left button is
 * released.
 */
#include "platform/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

WindowDrag::WindowDrag(QWidget* window, QWidget* surface) : QObject(window), window_(window)
{
    surface->installEventFilter(this);
    if (surface != window)
        window->installEventFilter(this); // a grab sends the moves to the window itself
}

void WindowDrag::begin(const QPoint& at)
{
    QWindow* handle = window_->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // No window manager to move it: follow the mouse ourselves.
    manual_ = true;
    // Grabbed at (500, 300) with the frame at (400, 250), the offset is (100, 50); a move to (520,
    // 310) then puts the frame at (420, 260).
    grabOffset_ = at - window_->frameGeometry().topLeft();
    window_->grabMouse();
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
        if (manual_) {
            window_->move(static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - grabOffset_);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Releasing another button leaves the drag and the grab in place.
        if (manual_ && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            manual_ = false;
            window_->releaseMouse();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

} // namespace platform
