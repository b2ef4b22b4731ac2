#include "platform/qt/WindowDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {
namespace {

// Whether the left button is down at this moment, as the window server has it: an event
// handled late may report a button that was released since.
bool leftButtonDownNow(Qt::MouseButtons reported)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c == nullptr)
        return reported & Qt::LeftButton;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr);
    if (reply == nullptr)
        return reported & Qt::LeftButton;
    const bool down = (reply->mask & XCB_BUTTON_MASK_1) != 0;
    std::free(reply);
    return down;
}

} // namespace

WindowDrag::WindowDrag(QWidget* window, QWidget* surface) : QObject(window), window_(window)
{
    surface->installEventFilter(this);
    if (surface != window)
        window->installEventFilter(this); // a grab sends the moves to the window itself
}

void WindowDrag::begin(const QPoint& at)
{
    // A press can be handled after its release (input waits while the lamp test runs), and a
    // very short click is released before anything moves: a window manager's move begun now
    // would then follow the pointer with no release to end it.
    pending_ = true;
    pressAt_ = at;
}

void WindowDrag::start(const QPoint& now)
{
    // The window manager moves the window from where the pointer is now: the way the pointer
    // came before its first motion (a pixel or two) is not made up.
    QWindow* handle = window_->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // No window manager to move it: follow the mouse ourselves.
    manual_ = true;
    grabOffset_ = pressAt_ - window_->frameGeometry().topLeft();
    window_->grabMouse();
    window_->move(now - grabOffset_);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (manual_) {
            window_->move(m->globalPosition().toPoint() - grabOffset_);
            return true;
        }
        if (pending_) {
            pending_ = false;
            if ((m->buttons() & Qt::LeftButton) && leftButtonDownNow(m->buttons())) {
                start(m->globalPosition().toPoint());
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
            break;
        pending_ = false;
        if (manual_) {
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
