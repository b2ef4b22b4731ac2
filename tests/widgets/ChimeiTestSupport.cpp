/*
 * Makes the pictures that tests compare a stop-name display with. piecePattern and prefixPattern
 * each draw one thing on a new control, so nothing from an earlier drawing can show, and compose
 * lays such pictures over a plain strip. inkOf turns a picture into a list of positions. compose
 * and inkOf tell pattern from ground by colour alone, so `back` must be the background the
 * pictures were drawn with.
 */
#include "tests/widgets/ChimeiTestSupport.h"

#include "platform/qt/VbColor.h"

namespace testing_support {

QImage piecePattern(const std::string& piece, const std::function<void(ChimeiCtl_C2&)>& setup)
{
    ChimeiCtl_C2 c;
    if (setup)
        setup(c);
    std::string text = piece;
    int32_t x = 0, y = 0;
    c.DrawDot54(x, y, text);
    return c.Picture1()->surface().image().copy();
}

QImage prefixPattern(const std::function<void(ChimeiCtl_C2&)>& setup)
{
    ChimeiCtl_C2 c;
    setup(c);
    c.DrawTsugiwa();
    return c.Picture1()->surface().image().copy();
}

QImage compose(int width, uint32_t back, const std::vector<std::pair<int, QImage>>& placed)
{
    QImage out(width, ChimeiCtl_C2::kHeight, QImage::Format_RGB32);
    out.fill(platform::fromVbColor(back));
    const QRgb bg = platform::fromVbColor(back).rgb();
    // Background pixels are skipped, so a later pattern does not wipe out an earlier one it
    // overlaps. Columns outside the strip are dropped: at x0 = -5 the pattern shows from its
    // column 5.
    for (const auto& [x0, img] : placed)
        for (int y = 0; y < img.height() && y < out.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != bg && x0 + x >= 0 && x0 + x < width)
                    out.setPixel(x0 + x, y, img.pixel(x, y));
    return out;
}

std::vector<std::pair<int, int>> inkOf(const QImage& img, uint32_t back)
{
    const QRgb bg = platform::fromVbColor(back).rgb();
    std::vector<std::pair<int, int>> v;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != bg)
                v.push_back({x, y});
    return v;
}

} // namespace testing_support
