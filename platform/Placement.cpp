#include "platform/Placement.h"

#include "platform/Screen.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace platform {
namespace {

// How long after showing a window its manager may still frame or place it; a loaded
// machine can take seconds.
constexpr int kFramePollMs = 50;
constexpr int kFramePolls = 200;
const char* const kTimerName = "bottomRightPlacement";

QPoint bottomRightPlace(const QWidget* w)
{
    const QSize screen = screenSize();
    const QSize frame = w->frameGeometry().size();
    return {screen.width() - frame.width(), screen.height() - frame.height()};
}

} // namespace

void placeAtBottomRight(QWidget* window)
{
    cancelPlacement(window);
    window->move(bottomRightPlace(window));
    auto* timer = new QTimer(window);
    timer->setObjectName(QLatin1String(kTimerName));
    timer->setInterval(kFramePollMs);
    QPointer<QWidget> w(window);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, window, [w, timer, polls] {
        if (!w || ++*polls > kFramePolls) {
            timer->deleteLater();
            return;
        }
        const bool framed = w->frameGeometry().size() != w->geometry().size();
        if (!framed)
            return; // no frame yet, or no window manager: the first placement stands
        if (w->frameGeometry().topLeft() == bottomRightPlace(w)) {
            timer->deleteLater();
            return;
        }
        w->move(bottomRightPlace(w));
    });
    timer->start();
}

void cancelPlacement(QWidget* window)
{
    if (auto* t = window->findChild<QTimer*>(QLatin1String(kTimerName), Qt::FindDirectChildrenOnly)) {
        t->stop();
        t->deleteLater();
        t->setObjectName(QString());
    }
}

} // namespace platform
