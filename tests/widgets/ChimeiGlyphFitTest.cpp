// The chosen glyph raster keeps every stroke of the glyph sets a stop name is made of:
// rendered on a larger canvas, no ink of any kana, JIS level-1 kanji or full-width letter or
// digit of the regular faces falls outside the sampled window (18 columns, 19 rows).
#include "platform/qt/Fonts.h"
#include "platform/text/ShiftJis.h"
#include "platform/qt/TextSurface.h"
#include "widgets/ChimeiFonts.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMargin = 12;

std::vector<QString> glyphSet()
{
    std::vector<QString> v;
    for (char16_t c = 0x3041; c <= 0x3096; ++c) // hiragana
        v.push_back(QString(QChar(c)));
    for (char16_t c = 0x30A1; c <= 0x30F6; ++c) // katakana
        v.push_back(QString(QChar(c)));
    v.push_back(QStringLiteral("ー"));
    auto fromCode = [&](int code) {
        const char b[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        const std::string u = platform::fromShiftJis(std::string_view(b, 2));
        if (u.find("\xEF\xBF\xBD") == std::string::npos) // codes with no character
            v.push_back(QString::fromStdString(u));
    };
    for (int code = 0x824F; code <= 0x829A; ++code) // full-width digits and Latin letters
        fromCode(code);
    for (int lead = 0x88; lead <= 0x98; ++lead) // JIS level 1 kanji: 0x889F to 0x9872
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const int code = lead * 256 + trail;
            if (trail != 0x7F && code >= 0x889F && code <= 0x9872)
                fromCode(code);
        }
    return v;
}

struct Ink {
    int left = 1000, top = 1000, right = -1000, bottom = -1000;
};

Ink inkOf(const QString& face, const QString& text, int em, int y)
{
    platform::TextSurface s(QSize(kChimeiSampleColumns + 2 * kMargin, kChimeiSampleRows + 2 * kMargin), 0x00FFFFFF);
    s.selectFont(face, em, false);
    s.drawText(kMargin, kMargin + y, text, 0);
    Ink ink;
    const QImage& img = s.image();
    for (int py = 0; py < img.height(); ++py) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(py));
        for (int px = 0; px < img.width(); ++px)
            if ((line[px] & 0xFFFFFF) != 0xFFFFFF) { // any non-white pixel counts, grey ones too
                ink.left = std::min(ink.left, px - kMargin);
                ink.right = std::max(ink.right, px - kMargin);
                ink.top = std::min(ink.top, py - kMargin);
                ink.bottom = std::max(ink.bottom, py - kMargin);
            }
    }
    return ink;
}

} // namespace

TEST(ChimeiGlyphFit, NoStrokeOfTheStopNameGlyphSetsIsCut)
{
    const std::vector<QString> glyphs = glyphSet();
    ASSERT_GT(glyphs.size(), 3000u);
    for (const QString& face : {platform::kGothic, platform::kMincho}) {
        int cut = 0;
        for (const QString& g : glyphs) {
            const Ink ink = inkOf(face, g, kChimeiEmPixels, 0);
            if (ink.right < 0)
                continue; // no ink at all
            const bool inside = ink.left >= 0 && ink.top >= 0 && ink.right < kChimeiSampleColumns
                                && ink.bottom < kChimeiSampleRows;
            if (!inside && ++cut <= 10)
                ADD_FAILURE() << face.toStdString() << " " << g.toStdString() << " ink x " << ink.left << ".."
                              << ink.right << " y " << ink.top << ".." << ink.bottom;
        }
        EXPECT_EQ(cut, 0) << face.toStdString();
    }
}

TEST(ChimeiGlyphFit, SmallHaFitsFourRowsLower)
{
    for (const QString& face : {platform::kGothic, platform::kMincho}) {
        const Ink ink = inkOf(face, QStringLiteral("は"), kChimeiSmallEmPixels, kChimeiSmallOffsetY);
        EXPECT_GE(ink.left, 0);
        EXPECT_LT(ink.right, kChimeiSampleColumns);
        EXPECT_GE(ink.top, kChimeiSmallOffsetY);
        EXPECT_LT(ink.bottom, kChimeiSampleRows);
    }
}
