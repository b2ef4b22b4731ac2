// Texts that Shift-JIS cannot hold, kept beside the settings file and put back only where the
// settings file still holds their Shift-JIS form.
#include "settings/ExactTexts.h"
#include "platform/text/ShiftJis.h"
#include "settings/SettingsCodec.h"

#include <gtest/gtest.h>

namespace {

// The records as the next start reads them from the settings file alone.
SettingsData throughTheSettingsFile(const SettingsData& d) { return decodeSettings(encodeSettings(d)); }

} // namespace

TEST(ExactTexts, OnlyTextsShiftJisCannotHoldAreKeptAndTheyComeBackExactly)
{
    struct Case {
        const char* text;
        bool kept;
    };
    const Case cases[] = {
        {"/home/運転士/運賃データ", true},
        {"/plug/整理券.4SP", true},
        {"", true},
        {"/home/Müller/券.4SP", false}, // no Shift-JIS form: '?'
        {"/data/〜券/a.wav", false},    // a wave dash reads back as a full-width tilde
        {"/data/～券/a.wav", true},     // the full-width tilde itself is kept
        {"/data/😀/a.wav", false},
        {"/odd\nname\\with\rbreaks/ü", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keptByShiftJis(c.text), c.kept) << c.text;
        SettingsData d;
        d.Option.Seiriken.PluginPath = c.text;
        d.Option.Sound.SoundFile[10] = c.text;
        d.Option.Folder.TapeFolder = "/plain";
        const std::string side = encodeExactTexts(d);
        EXPECT_EQ(side.empty(), c.kept) << c.text;
        SettingsData next = throughTheSettingsFile(d);
        restoreExactTexts(next, side);
        EXPECT_EQ(next, d) << c.text;
    }
}

TEST(ExactTexts, AnEntryCountsOnlyWhileTheSettingsFileHoldsItsShiftJisForm)
{
    SettingsData d;
    d.Option.Folder.FareFolder = "/Müller/運賃";
    d.Option.Panel.ImageFile[1] = "/Müller/on1.bmp";
    const std::string side = encodeExactTexts(d);

    // Another copy of the program saved since: one text changed, the other did not.
    SettingsData other = d;
    other.Option.Folder.FareFolder = "/elsewhere";
    SettingsData next = throughTheSettingsFile(other);
    restoreExactTexts(next, side);
    EXPECT_EQ(next.Option.Folder.FareFolder, "/elsewhere");
    EXPECT_EQ(next.Option.Panel.ImageFile[1], "/Müller/on1.bmp");

    // Lines it does not know, and a side file of nothing, change nothing.
    SettingsData plain = throughTheSettingsFile(d);
    const SettingsData before = plain;
    restoreExactTexts(plain, "Nonsense=/Müller\nno equals sign\n\n#FareFolder=/x\n");
    EXPECT_EQ(plain, before);
    EXPECT_EQ(exactTextsFile("/opt/bin/TVN-30.in4"), "/opt/bin/TVN-30-paths.txt");
}
