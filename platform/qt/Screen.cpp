/*
 * Reads the screen geometry from Qt anew at each call, so a changed screen layout shows in the
 * next answer.
 */
#include "platform/qt/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
QSize screenSize()
{
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen this size stands in, whereas screenAreas then returns an empty list.
    return s ? s->geometry().size() : QSize(1024, 768);
}

std::vector<WindowRect> screenAreas()
{
    std::vector<WindowRect> out;
    const QScreen* primary = QGuiApplication::primaryScreen();
    auto add = [&out](const QScreen* s) {
        const QRect g = s->geometry();
        out.push_back({g.x(), g.y(), g.width(), g.height()});
    };
    if (primary)
        add(primary);
    for (const QScreen* s : QGuiApplication::screens())
        if (s != primary)
            add(s);
    return out;
}
} // namespace platform
