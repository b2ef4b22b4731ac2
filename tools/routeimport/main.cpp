// tvn-import [FEED]: the window "路線データの取り込み", reading FEED at once when one is given.
#include "assets/Assets.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/Runtime.h"
#include "tools/routeimport/ImportWindow.h"

int main(int argc, char** argv)
{
    const auto qapp = platform::startRuntime(argc, argv);
    platform::installQtServices();
    QApplication::setWindowIcon(programIcon());
    routeimport::ImportWindow window;
    window.show();
    if (argc > 1)
        window.openFeed(argv[1]);
    return QApplication::exec();
}
