#include "platform/Placement.h"

#include "platform/Screen.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace platform {
namespace {

// How long after showing a window its manager may still add the frame.
constexpr int kFramePollMs = 50;
constexpr int kFramePolls = 40;

QPoint bottomRightPlace(const QWidget* w)
{
    const QSize screen = screenSize();
    const QSize frame = w->frameGeometry().size();
    return {screen.width() - frame.width(), screen.height() - frame.height()};
}

} // namespace

void placeAtBottomRight(QWidget* window)
{
    window->move(bottomRightPlace(window));
    // Watch the frame for a moment: when it grows, place the window again, as long as nobody
    // (the user, a stored position) has moved it since.
    auto* timer = new QTimer(window);
    timer->setInterval(kFramePollMs);
    QPointer<QWidget> w(window);
    auto polls = std::make_shared<int>(0);
    // The client area's position tells whether someone moved the window: the frame's position
    // changes by itself when the manager puts its frame around the client.
    auto placedAt = std::make_shared<QPoint>(window->geometry().topLeft());
    auto frameSize = std::make_shared<QSize>(window->frameGeometry().size());
    QObject::connect(timer, &QTimer::timeout, window, [w, timer, polls, placedAt, frameSize] {
        if (!w || ++*polls > kFramePolls || w->geometry().topLeft() != *placedAt) {
            timer->deleteLater();
            return;
        }
        if (w->frameGeometry().size() != *frameSize) {
            *frameSize = w->frameGeometry().size();
            w->move(bottomRightPlace(w));
            *placedAt = w->geometry().topLeft();
        }
    });
    timer->start();
}

} // namespace platform
