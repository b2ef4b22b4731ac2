#include "assets/Assets.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QtGlobal>

#include <algorithm>
#include <array>

// The resources live in a static library, where nothing else would pull their registration
// into the program; the macro must be used outside any namespace.
static void registerAssets()
{
    Q_INIT_RESOURCE(assets);
}

void initAssets()
{
    static const bool done = (registerAssets(), true);
    (void)done;
}

namespace {

// A compiled-in PNG picture. The reader is held to the one format: left to find it, or only to
// confirm it, the reader loads every image plug-in to ask each whether it knows the file.
QImage readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage builtInPanel()
{
    initAssets();
    return readPng(kPanelPath);
}

namespace {

constexpr std::array<int, 5> kIconSizes = {32, 48, 64, 128, 256};

QString iconFile(int size) { return QStringLiteral(":/assets/icon/tvn-30-%1.png").arg(size); }

QPixmap iconPixmap(int size) { return QPixmap::fromImage(readPng(iconFile(size))); }

// Qt's own engine holding every size, for the answers that need more than one file.
QIcon wholeIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(iconPixmap(size));
    return icon;
}

// The program's icon, read from the resources at each call and kept nowhere: the window system
// keeps its own copy of a window's icon, and Qt's engine would hold all five pictures (350 KB)
// for the whole run. A stored size asked for as it is, in the normal mode, is read alone;
// everything else is answered as Qt's engine answers it.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height()
            && std::ranges::find(kIconSizes, size.width()) != kIconSizes.end())
            return iconPixmap(size.width());
        return wholeIcon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return wholeIcon().actualSize(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const int size : kIconSizes)
                sizes.append(QSize(size, size));
        return sizes;
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

} // namespace

QIcon programIcon()
{
    initAssets();
    return QIcon(new ProgramIconEngine);
}
