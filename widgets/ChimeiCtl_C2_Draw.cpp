// Rendering characters into the scratch cell and sampling them into LED dots on the strip.
#include "widgets/ChimeiCtl_C2.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/VbColor.h"
#include "widgets/ChimeiFonts.h"
#include "widgets/ChimeiLayout.h"

#include <algorithm>

namespace {

const QString& faceName(ChimeiFace face)
{
    return face == ChimeiFace::Mincho ? platform::kMincho : platform::kGothic;
}

} // namespace

void ChimeiCtl_C2::renderScratch(const QString& text, int y)
{
    picture3_->surface().drawText(0, y, text, 0x00000000);
}

void ChimeiCtl_C2::sampleInto(int x, int y, uint32_t colour)
{
    // Only exactly black scratch pixels are ink; each becomes a 2 × 2 dot, written straight
    // into the strip's pixels and clipped to it.
    const QImage& src = picture3_->surface().image();
    QImage& dst = picture1_->surface().image();
    const QRgb dot = platform::fromVbColor(colour).rgb();
    const int rows = std::min(kChimeiSampleRows, src.height());
    const int cols = std::min(kChimeiSampleColumns, src.width());
    const int w = dst.width(), h = dst.height();
    for (int sy = 0; sy < rows; ++sy) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        for (int sx = 0; sx < cols; ++sx) {
            if ((line[sx] & 0x00FFFFFFu) != 0)
                continue;
            // 64-bit positions: a caller's X or Y may lie anywhere in the 32-bit range.
            const int64_t x0 = int64_t{x} + kChimeiDotPitch * sx, y0 = int64_t{y} + kChimeiDotPitch * sy;
            for (int64_t py = y0; py < y0 + 2; ++py) {
                if (py < 0 || py >= h)
                    continue;
                auto* out = reinterpret_cast<QRgb*>(dst.scanLine(static_cast<int>(py)));
                for (int64_t px = x0; px < x0 + 2; ++px)
                    if (px >= 0 && px < w)
                        out[px] = dot;
            }
        }
    }
}

void ChimeiCtl_C2::DrawDot54(int32_t& X, int32_t& Y, std::string& strText)
{
    platform::TextSurface& scratch = picture3_->surface();
    scratch.clear();
    if (strText.empty())
        return;
    strText = horizontalCounterpart(strText);
    const ChimeiFace face = chimeiFaceFor(FontMode_, sjisFirstCode(strText));
    // The size carries over from the last rendering; both full sizes give the same em.
    scratch.selectFont(faceName(face), scratch.fontEmPixels(), FontBold_);
    renderScratch(QString::fromStdString(strText), 0);
    sampleInto(X, Y, ForeColor());
    picture1_->update();
}

void ChimeiCtl_C2::DrawTsugiwa()
{
    platform::TextSurface& scratch = picture3_->surface();
    scratch.clear();
    const auto tsugi = tsugiFace(TsugiwaFontMode_);
    scratch.selectFont(tsugi ? faceName(*tsugi) : scratch.fontFamily(), kChimeiEmPixels, TsugiwaBold_);
    renderScratch(QStringLiteral("次"), 0);
    sampleInto(0, 0, TsugiwaColor_);

    scratch.clear();
    const bool small = TsugiwaMode_ == 1;
    const int y = small ? kChimeiSmallOffsetY : 0;
    const auto wa = waFace(TsugiwaFontMode_);
    scratch.selectFont(wa ? faceName(*wa) : scratch.fontFamily(), small ? kChimeiSmallEmPixels : kChimeiEmPixels,
                       TsugiwaBold_);
    renderScratch(QStringLiteral("は"), y);
    sampleInto(kChimeiCellPitch, 0, TsugiwaColor_);

    scratch.selectFont(scratch.fontFamily(), kChimeiEmPixels, false);
    picture1_->update();
}
