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
