// The plug-in checker, for writing a ticket plug-in in a text editor: it says what the file
// prints, or the line and the rule that refuses it, warns of barcodes that may not fit, and can
// draw a sample ticket.
//   tvn-plgcheck plugin.4SP [ticket.png]
// Exits 0 for a usable plug-in, 1 for a refused one, 2 for wrong use or an unwritable picture.
#include "platform/qt/Runtime.h"
#include "reslib/BarcodeFit.h"
#include "reslib/TicketDrawing.h"
#include "reslib/TicketPlugin.h"
#include "settings/PlgProperties.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tvn-plgcheck plugin.4SP [ticket.png]\n");
        return 2;
    }
    const reslib::PluginRead r = reslib::loadTicketPlugin(argv[1]);
    if (!r.plugin) {
        if (r.line > 0)
            std::fprintf(stderr, "%s:%d: %s\n", argv[1], r.line, r.error.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", argv[1], r.error.c_str());
        return 1;
    }
    const reslib::TicketPlugin& plg = *r.plugin;
    std::printf("%d x %d pixels, %zu items\n", plg.info.Width, plg.info.Height, plg.items.size());
    for (const std::string& line : plgPropertyLines(plg.info))
        std::printf("%s\n", line.c_str());
    for (size_t i = 0; i < plg.companies.size(); ++i)
        std::printf("社名 %zu: %s\n", i + 1, plg.companies[i].c_str());
    // Usable, but a barcode that does not fit is left out of the tickets it misses on, unseen.
    std::fflush(stdout);
    for (const reslib::PluginWarning& w : reslib::barcodeWarnings(plg))
        std::fprintf(stderr, "%s:%d: warning: %s\n", argv[1], w.line, w.text.c_str());
    if (argc < 3)
        return 0;

    const auto app = platform::startRuntime(argc, argv, {.offscreen = true});
    QImage image(plg.info.Width, plg.info.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        const reslib::TicketValues v{"中央公園前", "2024/03/05", "14:05:09", 120, 3, 3, static_cast<int16_t>(plg.companies.empty() ? -1 : 0)};
        reslib::drawTicket(p, plg, v);
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write the picture\n", argv[2]);
        return 2;
    }
    return 0;
}
