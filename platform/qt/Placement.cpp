#include "platform/qt/Placement.h"

#include "platform/qt/Screen.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <optional>
#include <xcb/xcb.h>

namespace platform {
namespace {

// How long after showing a window its manager may still frame or place it; a loaded machine
// can take seconds. Past it, a move is the user's.
constexpr qint64 kFramingMs = 10000;
// A manager that keeps the frame elsewhere is not argued with for ever.
constexpr int kMaxPlacements = 5;
const char* const kWatcherName = "framePlacement";

QPoint onScreen(const QRect& frame)
{
    const WindowPoint p = keepOnScreen(WindowRect{frame.x(), frame.y(), frame.width(), frame.height()}, screenAreas());
    return {p.x, p.y};
}

// Where the frame goes: at `place`, or at the bottom-right corner when there is none.
QPoint target(const QWidget* w, const std::optional<QPoint>& place)
{
    const QSize frame = w->frameGeometry().size();
    const QSize screen = screenSize();
    const QPoint at = place ? *place : QPoint(screen.width() - frame.width(), screen.height() - frame.height());
    return onScreen(QRect(at, frame));
}

// Places the window again by its frame when a window manager frames (and so moves) it. Without
// a manager no frame ever comes and the watcher costs nothing: it only waits for events.
class FrameWatcher final : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatcher(QWidget* window, std::optional<QPoint> place) : QObject(window), window_(window), place_(place)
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
        if (watched == window_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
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

    // After Qt itself has taken the event in.
    void recheck() { QMetaObject::invokeMethod(this, &FrameWatcher::framed, Qt::QueuedConnection); }

private:
    void framed()
    {
        if (done_)
            return;
        const bool hasFrame = window_->frameGeometry().size() != window_->geometry().size();
        if (!hasFrame)
            return; // no frame yet, or no window manager: the first placement stands
        const QPoint to = target(window_, place_);
        if (window_->frameGeometry().topLeft() == to || since_.elapsed() > kFramingMs ||
            placements_ >= kMaxPlacements) {
            finish();
            return;
        }
        ++placements_;
        window_->move(to);
    }

    QWidget* window_;
    std::optional<QPoint> place_;
    QElapsedTimer since_;
    int placements_ = 0;
    bool done_ = false;
};

FrameWatcher* watcherOf(const QWidget* window)
{
    return dynamic_cast<FrameWatcher*>(
        window->findChild<QObject*>(QLatin1String(kWatcherName), Qt::FindDirectChildrenOnly));
}

void place(QWidget* window, const std::optional<QPoint>& at)
{
    cancelPlacement(window);
    window->move(target(window, at));
    if (!(window->windowFlags() & Qt::FramelessWindowHint))
        new FrameWatcher(window, at);
}

// Watches the screens for their owner window.
class ScreenWatcher final : public QObject {
public:
    explicit ScreenWatcher(QWidget* window) : QObject(window), window_(window)
    {
        for (QScreen* s : QGuiApplication::screens())
            watch(s);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
            watch(s);
            changed();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenWatcher::changed);
    }

private:
    void watch(QScreen* s) { connect(s, &QScreen::geometryChanged, this, &ScreenWatcher::changed); }
    // After every screen has taken its new size in.
    void changed()
    {
        QMetaObject::invokeMethod(this, [w = window_] { keepOnScreen(w); }, Qt::QueuedConnection);
    }

    QWidget* window_;
};

} // namespace

void placeAtBottomRight(QWidget* window) { place(window, std::nullopt); }

void keepOnScreenAsScreensChange(QWidget* window) { new ScreenWatcher(window); }

void placeAt(QWidget* window, const QPoint& topLeft) { place(window, topLeft); }

void keepOnScreen(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QPoint to = onScreen(frame);
    if (to != frame.topLeft())
        window->move(to);
    if (FrameWatcher* w = watcherOf(window))
        w->recheck();
}

void cancelPlacement(QWidget* window)
{
    if (FrameWatcher* w = watcherOf(window))
        w->finish();
}

bool placementInProgress(const QWidget* window) { return watcherOf(window) != nullptr; }

} // namespace platform
