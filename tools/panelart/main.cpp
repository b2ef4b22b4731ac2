// Draws the built-in picture of the board's face and writes it as a PNG file:
//   panelart <output.png>            the picture itself
//   panelart --preview <output.png>  with sample labels, fares and stop name drawn over it
#include "tools/drawing/DrawingTool.h"
#include "tools/panelart/PanelArt.h"
#include "tools/panelart/PanelPreview.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const auto app = drawing::startDrawing(argc, argv);
    const bool preview = argc == 3 && QByteArray(argv[1]) == "--preview";
    if (argc != 2 && !preview) {
        std::fprintf(stderr, "usage: panelart [--preview] <output.png>\n");
        return 2;
    }
    const char* output = argv[argc - 1];
    QImage image = panelart::drawPanelArt();
    if (image.isNull()) {
        std::fprintf(stderr, "panelart: the IPAGothic face is not installed (fonts-ipafont-gothic)\n");
        return 1;
    }
    if (preview)
        image = panelart::drawPreview(image);
    return drawing::savePng(image, QString::fromLocal8Bit(output), "panelart") ? 0 : 1;
}
