// Prints the dots that the LED display's scratch rendering gives for a fixed text in the
// Gothic and Mincho faces, regular and bold, as rows of '#' and '.'. The font rules test runs
// it under different user font configurations. --no-rules skips the program's font rules.
#include "platform/qt/Fonts.h"
#include "platform/qt/Runtime.h"
#include "platform/qt/TextSurface.h"
#include "widgets/ChimeiFonts.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool rules = !(argc > 1 && std::strcmp(argv[1], "--no-rules") == 0);
    const auto app = platform::startRuntime(argc, argv, {.fontRules = rules});
    const QString text = QStringLiteral("次は駅前あアＡ１漢");
    for (const QString& face : {platform::kGothic, platform::kMincho}) {
        for (bool bold : {false, true}) {
            platform::TextSurface s(QSize(kChimeiEmPixels * 10, kChimeiSampleRows), 0x00FFFFFF);
            s.selectFont(face, kChimeiEmPixels, bold);
            s.drawText(0, 0, text, 0);
            for (int y = 0; y < s.size().height(); ++y) {
                for (int x = 0; x < s.size().width(); ++x)
                    std::putchar(s.pixel(x, y) == 0 ? '#' : '.');
                std::putchar('\n');
            }
        }
    }
    return 0;
}
