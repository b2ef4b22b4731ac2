#include "platform/qt/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
QSize screenSize()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}
} // namespace platform
