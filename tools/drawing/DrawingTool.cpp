/*
 * Starts Qt for tools that draw without a display and saves their pictures as PNG.
 */
#include "tools/drawing/DrawingTool.h"

#include <cstdio>

namespace drawing {

std::unique_ptr<QGuiApplication> startDrawing(int& argc, char** argv)
{
    // Qt reads this variable while the application is constructed, so it has to be set first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool savePng(const QImage& image, const QString& path, const char* tool)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(path));
    return false;
}

} // namespace drawing
