#include "platform/qt/Placement.h"

#include "platform/qt/Screen.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <xcb/xcb.h>

namespace platform {
namespace {

// How long after showing a window its manager may still frame or place it; a loaded machine
// can take seconds. Past it, a move is the user's.
constexpr qint64 kFramingMs = 10000;
// A manager that keeps the frame elsewhere is not argued with for ever.
constexpr int kMaxPlacements = 5;
const char* const kWatcherName = "bottomRightPlacement";

QPoint bottomRightPlace(const QWidget* w)
{
    const QSize screen = screenSize();
    const QSize frame = w->frameGeometry().size();
    return {screen.width() - frame.width(), screen.height() - frame.height()};
}

// Places the window again by its frame when a window manager frames (and so moves) it. Without
// a manager no frame ever comes and the watcher costs nothing: it only waits for events.
class FrameWatcher final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit FrameWatcher(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kWatcherName));
        since_.start();
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameWatcher() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == window_ && e->type() == QEvent::Move)
            recheck();
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The manager may tell the frame's size (a property of the window) only after it has
        // moved the window into the frame; the move alone then shows no frame yet.
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const int kind = e->response_type & 0x7F;
        xcb_window_t target = XCB_WINDOW_NONE;
        if (kind == XCB_PROPERTY_NOTIFY)
            target = reinterpret_cast<const xcb_property_notify_event_t*>(e)->window;
        else if (kind == XCB_REPARENT_NOTIFY)
            target = reinterpret_cast<const xcb_reparent_notify_event_t*>(e)->window;
        if (target != XCB_WINDOW_NONE && target == window_->internalWinId())
            recheck();
        return false;
    }

    /// Ends the watch; nothing is placed any more.
    void finish()
    {
        done_ = true;
        window_->removeEventFilter(this);
        QCoreApplication::instance()->removeNativeEventFilter(this);
        setObjectName(QString());
        deleteLater();
    }

private:
    // After Qt itself has taken the event in.
    void recheck() { QMetaObject::invokeMethod(this, &FrameWatcher::framed, Qt::QueuedConnection); }

    void framed()
    {
        if (done_)
            return;
        const bool hasFrame = window_->frameGeometry().size() != window_->geometry().size();
        if (!hasFrame)
            return; // no frame yet, or no window manager: the first placement stands
        if (window_->frameGeometry().topLeft() == bottomRightPlace(window_) || since_.elapsed() > kFramingMs ||
            placements_ >= kMaxPlacements) {
            finish();
            return;
        }
        ++placements_;
        window_->move(bottomRightPlace(window_));
    }

    QWidget* window_;
    QElapsedTimer since_;
    int placements_ = 0;
    bool done_ = false;
};

} // namespace

void placeAtBottomRight(QWidget* window)
{
    cancelPlacement(window);
    window->move(bottomRightPlace(window));
    new FrameWatcher(window);
}

void cancelPlacement(QWidget* window)
{
    if (auto* w = dynamic_cast<FrameWatcher*>(
            window->findChild<QObject*>(QLatin1String(kWatcherName), Qt::FindDirectChildrenOnly)))
        w->finish();
}

} // namespace platform
