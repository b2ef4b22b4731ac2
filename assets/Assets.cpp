#include "assets/Assets.h"

#include <QtGlobal>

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

QImage builtInPanel()
{
    initAssets();
    return QImage(kPanelPath);
}

QIcon programIcon()
{
    initAssets();
    QIcon icon;
    for (const int size : {32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/icon/tvn-30-%1.png").arg(size), QSize(size, size));
    return icon;
}
