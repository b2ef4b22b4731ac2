// Whole names on the strip, the scroll on its timer, and the saved properties.
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "platform/qt/VbColor.h"
#include "tests/widgets/ChimeiTestSupport.h"
#include "widgets/ChimeiLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

constexpr uint32_t kBack = ChimeiCtl_C2::kDefaultBackColor;

std::vector<std::string> chars(const std::string& utf8)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < utf8.size();) {
        size_t n = 1;
        const auto b = static_cast<unsigned char>(utf8[i]);
        n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        v.push_back(utf8.substr(i, n));
        i += n;
    }
    return v;
}

// The strip a name of full-width characters must give: each character at its layout x.
QImage expectedStrip(const std::string& name, bool prefix, int tsugiwaMode = 1)
{
    const auto cs = chars(name);
    const ChimeiLayout l = chimeiLayout(static_cast<int32_t>(cs.size() * 2), prefix);
    std::vector<std::pair<int, QImage>> placed;
    if (prefix)
        placed.push_back({0, prefixPattern([&](ChimeiCtl_C2& c) { c.setTsugiwaMode(static_cast<int16_t>(tsugiwaMode)); })});
    for (size_t i = 0; i < cs.size(); ++i)
        placed.push_back({l.firstX + l.step * static_cast<int>(i), piecePattern(cs[i])});
    return compose(l.stripWidth, kBack, placed);
}

struct FakeClock {
    double now = 0;
    platform::Override<std::function<double()>> installed{platform::services().ticks, [this] { return now; }};
};

const std::string kNine = "中央通り三丁目東口"; // 9 full-width characters: scrolls

} // namespace

TEST(ChimeiSetChimei, LaysNamesOutByTheTable)
{
    struct Case { const char* name; bool prefix; };
    const Case cases[] = {
        {"駅", false}, {"駅", true},           {"系統設定", false},     {"系統設定", true},
        {"市立図書館前", false}, {"市立図書館前", true}, {"中央公園南口広場", false},
        {"中央公園南口広場", true}, {kNine.c_str(), false}, {kNine.c_str(), true},
    };
    for (const Case& c : cases) {
        ChimeiCtl_C2 ctl;
        FakeClock clock;
        ctl.setTsugiwaMode(c.prefix ? 1 : 0);
        ctl.SetChimei(c.name);
        EXPECT_EQ(ctl.Picture1()->surface().image(), expectedStrip(c.name, c.prefix))
            << c.name << (c.prefix ? " with prefix" : "");
        EXPECT_EQ(ctl.Picture1()->x(), 0);
        EXPECT_EQ(ctl.Picture1()->y(), -1);
    }
}

TEST(ChimeiSetChimei, StripWidthsAndWhichNamesScroll)
{
    struct Case { const char* name; bool prefix; int width; bool scrolls; };
    const Case cases[] = {
        {"中央公園南口広場", false, 432, false}, {"中央通り三丁目東口", false, 486, true},
        {"市立図書館前", true, 432, false},      {"市立図書館前駅", true, 486, true},
        {"中央通り三丁目バス営業所", false, 648, true},
    };
    for (const Case& c : cases) {
        ChimeiCtl_C2 ctl;
        FakeClock clock;
        ctl.setTsugiwaMode(c.prefix ? 2 : 0);
        ctl.SetChimei(c.name);
        EXPECT_EQ(ctl.Picture1()->width(), c.width) << c.name;
        EXPECT_EQ(!ctl.StopScroll(), c.scrolls) << c.name;
        EXPECT_EQ(ctl.ScrollTimerActive(), c.scrolls) << c.name; // no timer while nothing scrolls
    }
}

// Names with half-width characters are widened before the layout: each character is one cell.
TEST(ChimeiSetChimei, RealNamesShowEveryCharacterWhole)
{
    struct Case {
        const char* name;
        bool prefix;
        std::vector<std::string> drawn;
        std::vector<int> xs;
        int width;
        bool scrolls;
    };
    const Case cases[] = {
        {"大沢1丁目", false, {"大", "沢", "１", "丁", "目"}, {27, 108, 189, 270, 351}, 432, false},
        {"港南町2丁目", false, {"港", "南", "町", "２", "丁", "目"}, {0, 75, 150, 225, 300, 375}, 432, false},
        {"NHK前", false, {"Ｎ", "Ｈ", "Ｋ", "前"}, {27, 135, 243, 351}, 432, false},
        {"ｶﾞｽ会社前", true, {"ガ", "ス", "会", "社", "前"}, {108, 175, 242, 309, 376}, 432, false},
        {"中央通り3丁目東口", false, {"中", "央", "通", "り", "３", "丁", "目", "東", "口"},
         {0, 54, 108, 162, 216, 270, 324, 378, 432}, 486, true},
        {"市立図書館前", false, {"市", "立", "図", "書", "館", "前"}, {0, 75, 150, 225, 300, 375}, 432, false},
        // A character with no full-width form still shifts the pairing, but no kanji is split:
        // "二" would land at 459, off the strip.
        {"\xEF\xBF\xBD港南町二", false, {"?", "港", "南", "町"}, {27, 135, 243, 351}, 432, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChimeiCtl_C2 ctl;
        FakeClock clock;
        ctl.setTsugiwaMode(c.prefix ? 1 : 0);
        ctl.SetChimei(c.name);
        std::vector<std::pair<int, QImage>> placed;
        if (c.prefix)
            placed.push_back({0, prefixPattern([](ChimeiCtl_C2& p) { p.setTsugiwaMode(1); })});
        for (size_t i = 0; i < c.drawn.size(); ++i)
            placed.push_back({c.xs[i], piecePattern(c.drawn[i])});
        EXPECT_EQ(ctl.Picture1()->surface().image(), compose(c.width, kBack, placed));
        EXPECT_EQ(!ctl.StopScroll(), c.scrolls);
    }
}

TEST(ChimeiSetChimei, SingleByteNameWithPrefixLandsOverTsugi)
{
    // A letter is widened to one full-width cell; a character with no full-width form (one that
    // has no Shift-JIS form either) stays one byte and lands over "次".
    const auto prefix = prefixPattern([](ChimeiCtl_C2& c) { c.setTsugiwaMode(1); });
    ChimeiCtl_C2 ctl;
    ctl.setTsugiwaMode(1);
    ctl.SetChimei("A");
    EXPECT_EQ(ctl.Picture1()->surface().image(), compose(432, kBack, {{0, prefix}, {242, piecePattern("Ａ")}}));
    ctl.SetChimei("\xEF\xBF\xBD");
    EXPECT_EQ(ctl.Picture1()->surface().image(), compose(432, kBack, {{0, prefix}, {0, piecePattern("?")}}));
}

TEST(ChimeiSetChimei, ScrollPositionFollowsTheTimeSinceTheScrollStarted)
{
    ChimeiCtl_C2 ctl;
    FakeClock clock;
    ctl.SetChimei(kNine);
    ASSERT_FALSE(ctl.StopScroll());
    clock.now = 1000; // resting: ScrollStartWait 1500
    ctl.ScrollStep();
    EXPECT_EQ(ctl.Picture1()->x(), 0);
    clock.now = 1500 + 1000; // Speed 5: 125 pixels a second
    ctl.ScrollStep();
    EXPECT_EQ(ctl.Picture1()->x(), -125);
    EXPECT_EQ(ctl.Picture1()->y(), -1);

    // Speed is read anew: from here on 1 pixel a step.
    ctl.setSpeed(200);
    ctl.ScrollStep();
    clock.now += 100 * 0.2;
    ctl.ScrollStep();
    EXPECT_EQ(ctl.Picture1()->x(), -225);

    // The pass ends at -(486 + 432) = -918, and the strip jumps back to rest at 0.
    clock.now += (918 - 225 - 1) * 0.2 + 0.01;
    ctl.ScrollStep();
    EXPECT_EQ(ctl.Picture1()->x(), -917);
    clock.now += 0.2;
    ctl.ScrollStep();
    EXPECT_EQ(ctl.Picture1()->x(), 0);
    EXPECT_TRUE(ctl.ScrollTimerActive());
    EXPECT_EQ(ctl.Picture1()->surface().image(), expectedStrip(kNine, false)); // the strip itself is untouched
}

TEST(ChimeiSetChimei, ASlowNameGlidesAPixelAtATimeAndAFastOneMovesOnceAFrame)
{
    ChimeiCtl_C2 ctl;
    FakeClock clock;
    ctl.setScrollStartWait(0);
    ctl.setSpeed(1); // 25 pixels a second
    ctl.SetChimei(kNine);
    // As the timer runs it: each time it fires, the clock has moved on by its wait.
    std::vector<int> shown{ctl.Picture1()->x()};
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(ctl.ScrollTimerActive());
        clock.now += ctl.ScrollTimerInterval();
        ctl.ScrollStep();
        shown.push_back(ctl.Picture1()->x());
    }
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], shown[i - 1] - 1) << "showing " << i;
    EXPECT_DOUBLE_EQ(clock.now, 50 * 40.0);

    // Faster than a pixel a frame: shown once a display frame, each time further on.
    ctl.setSpeed(200);
    for (int i = 0; i < 10; ++i) {
        ctl.ScrollStep();
        EXPECT_GE(ctl.ScrollTimerInterval(), 16);
        const int before = ctl.Picture1()->x();
        clock.now += ctl.ScrollTimerInterval();
        ctl.ScrollStep();
        EXPECT_LT(ctl.Picture1()->x(), before);
    }
}

TEST(ChimeiSetChimei, ANewNameEndsTheRunningScroll)
{
    ChimeiCtl_C2 ctl;
    FakeClock clock;
    ctl.SetChimei(kNine);
    clock.now = 3000;
    ctl.ScrollStep();
    ASSERT_LT(ctl.Picture1()->x(), 0);
    ctl.SetChimei("系統設定");
    EXPECT_TRUE(ctl.StopScroll());
    EXPECT_FALSE(ctl.ScrollTimerActive());
    EXPECT_EQ(ctl.Picture1()->x(), 0);
    EXPECT_EQ(ctl.Picture1()->surface().image(), expectedStrip("系統設定", false));

    // A new long name restarts from its rest; an empty name ends the scroll and empties the display.
    ctl.SetChimei(kNine);
    clock.now = 3000 + 1499;
    ctl.ScrollStep();
    EXPECT_EQ(ctl.Picture1()->x(), 0);
    clock.now = 3000 + 2500;
    ctl.ScrollStep();
    EXPECT_EQ(ctl.Picture1()->x(), -125);
    ctl.SetChimei("");
    EXPECT_TRUE(ctl.StopScroll());
    EXPECT_FALSE(ctl.ScrollTimerActive());
    EXPECT_TRUE(inkOf(ctl.grab().toImage(), kBack).empty());
}

TEST(ChimeiSetChimei, SpeedZeroBecomesOneWhenAScrollStarts)
{
    ChimeiCtl_C2 ctl;
    ctl.setSpeed(0);
    int recorded = 0;
    QObject::connect(&ctl, &ChimeiCtl_C2::PropertyChanged, [&] { ++recorded; });
    ctl.SetChimei(kNine);
    EXPECT_EQ(ctl.Speed(), 1);
    EXPECT_EQ(recorded, 1);
}

TEST(ChimeiSetChimei, TheRealTimerMovesTheStrip)
{
    ChimeiCtl_C2 ctl;
    ctl.setScrollStartWait(0);
    ctl.setSpeed(2000); // 50 000 pixels a second
    ctl.SetChimei(kNine);
    QElapsedTimer t;
    t.start();
    while (ctl.Picture1()->x() == 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_NE(ctl.Picture1()->x(), 0);
}

TEST(ChimeiSetChimei, BackColorEmptiesTheDisplay)
{
    ChimeiCtl_C2 ctl;
    ctl.SetChimei("系統設定");
    ctl.setBackColor(0x00102030);
    EXPECT_EQ(ctl.BackColor(), 0x00102030u);
    EXPECT_TRUE(inkOf(ctl.grab().toImage(), 0x00102030).empty());
    ctl.setAppearance(0);
    EXPECT_EQ(ctl.Appearance(), 0);
    EXPECT_EQ(ctl.Picture2()->size(), QSize(432, 58)); // the frame keeps its size
}

TEST(ChimeiSetChimei, SavedProperties)
{
    ChimeiCtl_C2 fresh;
    EXPECT_EQ(fresh.ForeColor(), ChimeiCtl_C2::kStripForeColor);
    PropertyBag saved;
    fresh.WriteProperties(saved);
    ASSERT_EQ(saved.Entries().size(), 1u); // the display panel's instance saves only this
    EXPECT_EQ(saved.Entries()[0].first, "ForeColor");
    EXPECT_EQ(std::get<int64_t>(saved.Entries()[0].second), 0x0080C0FF);

    ChimeiCtl_C2 loaded;
    loaded.ReadProperties(PropertyBag{});
    EXPECT_EQ(loaded.ForeColor(), ChimeiCtl_C2::kDefaultForeColor);
    loaded.ReadProperties(PropertyBag{{"TsugiwaMode", int64_t{7}}, {"Speed", int64_t{0}}, {"BackColor", int64_t{0x00FF0000}}});
    EXPECT_EQ(loaded.TsugiwaMode(), 7); // as saved, without the setter's limit
    EXPECT_EQ(loaded.Speed(), 0);
    EXPECT_EQ(loaded.BackColor(), 0x00FF0000u);
    EXPECT_EQ(loaded.Picture2()->backColor(), 0x00FF0000u);
    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again.Entries().size(), 3u);
}
