// Draws the program's icon at every installed size: iconart <output folder>
// writes tvn-30-<size>.png for each size.
#include "tools/drawing/DrawingTool.h"
#include "tools/iconart/IconArt.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    const auto app = drawing::startDrawing(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconart <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : iconart::kIconSizes) {
        const QString path = folder.filePath(QStringLiteral("tvn-30-%1.png").arg(size));
        if (!drawing::savePng(iconart::drawIcon(size), path, "iconart"))
            return 1;
    }
    return 0;
}
