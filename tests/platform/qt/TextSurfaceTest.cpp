#include "platform/qt/Fonts.h"
#include "platform/qt/TextSurface.h"
#include "widgets/ChimeiFonts.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::set<std::pair<int, int>> black(const platform::TextSurface& s)
{
    std::set<std::pair<int, int>> m;
    for (int y = 0; y < s.size().height(); ++y)
        for (int x = 0; x < s.size().width(); ++x)
            if (s.pixel(x, y) == 0)
                m.insert({x, y});
    return m;
}

platform::TextSurface rendered(const QString& face, bool bold, platform::BoldStyle style)
{
    platform::TextSurface s(QSize(80, 24), 0x00FFFFFF);
    s.setBoldStyle(style);
    s.selectFont(face, kChimeiEmPixels, bold);
    s.drawText(0, 0, QStringLiteral("駅前"), 0);
    return s;
}

} // namespace

TEST(TextSurface, InstalledJapaneseFacesRenderCrispOneBitGlyphs)
{
    for (const QString& face : {platform::kGothic, platform::kMincho}) {
        const platform::TextSurface s = rendered(face, false, platform::BoldStyle::DoubleStrike);
        int ink = 0;
        for (int y = 0; y < s.size().height(); ++y)
            for (int x = 0; x < s.size().width(); ++x) {
                const uint32_t p = s.pixel(x, y);
                EXPECT_TRUE(p == 0 || p == 0x00FFFFFF) << "grey pixel at " << x << "," << y;
                ink += p == 0;
            }
        EXPECT_GT(ink, 60);
    }
    // The two faces differ: the substitutions reach two different fonts.
    EXPECT_NE(black(rendered(platform::kGothic, false, platform::BoldStyle::DoubleStrike)),
              black(rendered(platform::kMincho, false, platform::BoldStyle::DoubleStrike)));
}

TEST(TextSurface, DoubleStrikeBoldIsTheRegularGlyphWidenedByOnePixel)
{
    const auto regular = black(rendered(platform::kGothic, false, platform::BoldStyle::DoubleStrike));
    auto expected = regular;
    for (const auto& [x, y] : regular)
        expected.insert({x + 1, y});
    EXPECT_EQ(black(rendered(platform::kGothic, true, platform::BoldStyle::DoubleStrike)), expected);
    EXPECT_NE(black(rendered(platform::kGothic, true, platform::BoldStyle::Synthetic)), regular);
}

TEST(TextSurface, KeepsWhatIsDrawnAcrossResizeAndClearsOnNewBackground)
{
    platform::TextSurface s(QSize(10, 10), 0x00112233);
    s.fillRect(QRect(2, 2, 3, 3), 0x000000FF);
    s.resize(QSize(20, 5));
    EXPECT_EQ(s.pixel(2, 2), 0x000000FFu);
    EXPECT_EQ(s.pixel(15, 1), 0x00112233u);
    EXPECT_EQ(s.pixel(20, 0), 0xFFFFFFFFu); // outside: no colour, and no undefined read
    EXPECT_EQ(s.pixel(-1, 0), 0xFFFFFFFFu);
    s.setBackColor(0x00445566);
    EXPECT_EQ(s.pixel(2, 2), 0x00445566u);
}

TEST(TextSurface, CharacterExtraAddsToEveryCharacterInMeasuring)
{
    for (const QString& face : {QStringLiteral("Q_DegitA"), platform::kGothic}) {
        platform::TextSurface s;
        s.selectFont(face, 24, false);
        const int plain = s.textWidth(QStringLiteral("1234"));
        s.setCharExtra(1);
        EXPECT_EQ(s.textWidth(QStringLiteral("1234")), plain + 4) << face.toStdString();
    }
}
