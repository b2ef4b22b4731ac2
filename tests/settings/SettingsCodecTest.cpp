// The settings file's bytes: the first-run file as laid down, every field both ways, and
// files that end early, lie about their lengths or hold bytes that are no text.
#include "platform/runtime/AppError.h"
#include "platform/text/ShiftJis.h"
#include "settings/SettingsCodec.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace err = platform::err;

namespace {

// Checks the encoder against hand-written bytes and then the decoder against the encoder, so a
// mistake shared by both still shows in the layout tests. Two sample values feed the cases: a
// first run's, and one filled with unlike values so that swapped or lost fields stand out. Damaged
// input is made by cutting or overwriting encoded bytes, and errorOf turns the exception of a
// failed decode into its number, 0 meaning that the decode succeeded. Numbers in the expected
// bytes are little-endian.
std::string hex(const std::string& spaced)
{
    std::istringstream in(spaced);
    std::string out, byte;
    // Extraction splits at whitespace, so continued literals need their leading space: "00" joined
    // to "01" would be read as "0001" and give the single byte 01.
    while (in >> byte)
        out.push_back(static_cast<char>(std::stoi(byte, nullptr, 16)));
    return out;
}

SettingsData firstRun()
{
    SettingsData d;
    // The date is set here because a new SettingsData does not carry it. Its ten characters give
    // the count 0A 00 in the expected bytes.
    d.Option.Seiriken.FixedDate = "2024/03/05";
    return d;
}

// A value other than the first run's in every field.
SettingsData everyFieldChanged()
{
    SettingsData d;
    OptionInfo& o = d.Option;
    o.Folder = {"/home/運転士/運賃", "/放送"};
    o.Panel.ShowLabels = 0;
    o.Panel.LabelColor = {0x000001, 0xFFFFFF, 0x123456};
    o.Panel.LabelStyle = 11;
    o.Panel.LeadingZero = 1;
    // Written in index order these would come out as 0, -1, -1, 0 and so on. The round-trip test
    // expects 0, -1 four times over, so a codec that forgets to reorder them fails there.
    o.Panel.ImageOption = {0, -1, -1, 0, 0, -1, -1, 0};
    o.Panel.ImageFile = {"/p/off.bmp", "/p/オン1.gif", "/p/on2.jpg"};
    o.Degit.Color = {0x010203, 0x040506, 0x070809};
    o.Degit.InfoCheck = {1, 1, 1, 1, 1};
    o.Degit.InfoList = {29, -1, 5, 0, 149};
    o.Chimei = {0x0A0B0C, 0x0D0E0F, 4, 1, 2, 0x112233, 3, 1};
    for (size_t i = 0; i < o.Sound.SoundFile.size(); ++i)
        o.Sound.SoundFile[i] = i == 2 ? "" : "/音/" + std::to_string(i) + ".wav";
    o.Sound.SoundChoice = {0, -1, 0, -1};
    o.Sound.StepPlay = {-1, 0};
    o.Sound.AnnouncePlay = {0, -1};
    o.Sound.StepColumn = 149;
    o.Seiriken = {1, "/plug/券.4SP", {0, 0, -1}, "1999/12/31"};
    d.CtrlData = {1, 2000, 3000, 1, 1, -4500, 123450};
    // Both ends of the signed 32-bit range. The lower end is a subtraction because 2147483648 does
    // not fit an int.
    d.Form = {2147483647, -2147483647 - 1};
    for (size_t i = 0; i < d.CustColors.size(); ++i)
        d.CustColors[i] = 0xFFFFFFFFu - static_cast<uint32_t>(i);
    // The first two members add up to 3 and so are never equal, which exposes a swap: entry 5 is
    // {1, 2, -1}.
    for (size_t i = 0; i < d.Formats.size(); ++i)
        d.Formats[i] = {static_cast<int16_t>(i % 4), static_cast<int16_t>(3 - i % 4), static_cast<int16_t>(-1)};
    return d;
}

int errorOf(const std::string& bytes)
{
    try {
        decodeSettings(bytes);
    } catch (const platform::AppError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(SettingsCodec, FirstRunFileIsLaidOutByteForByte)
{
    const std::string expected = hex(
        "00 00 00 00"                                                 // 0: FolderInfo
        " 01 00 00 80 00 00 00 C0 00 00 00 C0 00 00 00 00 00 00"     // 4: PanelInfo
        " FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 00 00 00 00 00 00"
        " 80 80 80 00 96 96 96 00 F8 D2 72 00"                       // 44: DegitInfo
        " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
        " 80 80 80 00 FF FF 00 00 FF FF 00 00 FF FF FF FF 00 00 FF FF 00 00" // 76: ChimeiInfo
        " 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 00 00 00 00 00 00" // 98: SoundInfo
        " FF FF 00 00 FF FF 00 00 00 00 00 00 00 00 00 00"
        " 00 00 00 00 FF FF 00 00 00 00 0A 00 32 30 32 34 2F 30 33 2F 30 35" // 136: SeirikenInfo
        " 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"); // 158: CtrlDataInfo
    const std::string bytes = encodeSettings(firstRun());
    // 438 is 180 bytes up to the control data, 76 for the form and the custom colours, 2 for the
    // entry count and 180 for the formats.
    ASSERT_EQ(bytes.size(), 438u);
    EXPECT_EQ(bytes.substr(0, 180), expected);
    EXPECT_EQ(bytes.substr(180, 76), std::string(76, '\0')); // FormInfo, CustColors
    // 1E 00 is 30, the number of format entries. Each takes three 16-bit values, which gives the
    // 180 zero bytes checked next.
    EXPECT_EQ(bytes.substr(256, 2), hex("1E 00"));
    EXPECT_EQ(bytes.substr(258), std::string(180, '\0'));
    EXPECT_EQ(decodeSettings(bytes), firstRun());
}

TEST(SettingsCodec, EveryFieldSurvivesTheRoundTrip)
{
    const SettingsData d = everyFieldChanged();
    const std::string bytes = encodeSettings(d);
    EXPECT_EQ(decodeSettings(bytes), d);
    // Texts carry their Shift-JIS byte count: 運転士 and 運賃 take two bytes a character.
    const std::string fare = platform::toShiftJis("/home/運転士/運賃");
    ASSERT_EQ(fare.size(), 17u);
    EXPECT_EQ(bytes.substr(0, 19), hex("11 00") + fare);
    // The option flags of the panel pictures follow the file's order, not the controls'.
    const size_t flagsAt = 19 + 7 + 18; // two folder texts, then PanelInfo's fixed fields before them
    EXPECT_EQ(bytes.substr(flagsAt, 16), hex("00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF"));
}

TEST(SettingsCodec, AFileThatEndsEarlyOrMisstatesALengthFails)
{
    const std::string whole = encodeSettings(everyFieldChanged());
    // The loop stops short of the full size, which decodes. Even a single missing byte must fail
    // rather than leave the last fields at their defaults.
    for (size_t n = 0; n < whole.size(); ++n)
        ASSERT_EQ(errorOf(whole.substr(0, n)), err::InputPastEnd) << n << " bytes";

    struct Case { const char* what; std::string bytes; };
    // As signed 16-bit numbers the counts are 32767, -32768 and -1, with 500 bytes behind each.
    const Case cases[] = {
        {"a count running past the end", hex("FF 7F") + std::string(500, 'a')},
        {"a negative count", hex("00 80") + std::string(500, 'a')},
        {"a count of -1", hex("FF FF") + std::string(500, 'a')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.bytes), err::InputPastEnd) << c.what;
}

TEST(SettingsCodec, TheStoredCountIsIgnoredAndExactlyThirtyEntriesRead)
{
    const SettingsData d = everyFieldChanged();
    const std::string bytes = encodeSettings(d);
    // Counted from the end, since the texts in front vary in length: 180 bytes of formats and the
    // count's own 2.
    const size_t countAt = bytes.size() - 182;
    ASSERT_EQ(bytes.substr(countAt, 2), hex("1E 00"));
    for (const char* count : {"00 00", "05 00", "FF FF", "1F 00"}) {
        std::string changed = bytes;
        changed.replace(countAt, 2, hex(count));
        EXPECT_EQ(decodeSettings(changed), d) << count;
        EXPECT_EQ(decodeSettings(changed + "trailing bytes"), d) << count;
    }
}

TEST(SettingsCodec, TextsAreConvertedAtTheFileEdge)
{
    // Bytes that form no character are taken as the converter takes them everywhere.
    const std::string bad = hex("81 20 FF 82 A0 89");
    std::string bytes = encodeSettings(firstRun());
    // The empty first folder is only its two-byte zero count. Replacing that with a count of 6 and
    // six bytes moves the rest along, and the file stays well formed.
    bytes.replace(0, 2, hex("06 00") + bad);
    EXPECT_EQ(decodeSettings(bytes).Option.Folder.FareFolder, platform::fromShiftJis(bad));

    // A character with no Shift-JIS form is written as '?'.
    SettingsData d = firstRun();
    d.Option.Folder.TapeFolder = "路線😀";
    EXPECT_EQ(decodeSettings(encodeSettings(d)).Option.Folder.TapeFolder, "路線?");

    // The longest text a signed count can give is kept; one byte more cannot be written.
    d.Option.Sound.SoundFile[0] = std::string(32765, 'x') + "あ";
    // The limit counts Shift-JIS bytes: "あ" takes two there, giving 32767, although the same text
    // is 32768 bytes in UTF-8.
    EXPECT_EQ(decodeSettings(encodeSettings(d)).Option.Sound.SoundFile[0], d.Option.Sound.SoundFile[0]);
    d.Option.Sound.SoundFile[0] = std::string(32766, 'x') + "あ";
    try {
        encodeSettings(d);
        ADD_FAILURE() << "a text of 32768 bytes was written";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
}

TEST(SettingsCodec, ChangedBytesNeverCrashTheReader)
{
    const std::string whole = encodeSettings(everyFieldChanged());
    // The fixed seed repeats the same damage in each run, so a failing round can be reproduced.
    std::mt19937 rng(10);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = whole;
        const int changes = 1 + static_cast<int>(rng() % 8);
        for (int c = 0; c < changes; ++c)
            bytes[rng() % bytes.size()] = static_cast<char>(rng() & 0xFF);
        if (rng() % 4 == 0)
            bytes.resize(rng() % bytes.size());
        try {
            // Damage that still decodes is accepted. What fails the test is another error number
            // or another kind of exception.
            decodeSettings(bytes);
        } catch (const platform::AppError& e) {
            ASSERT_EQ(e.number(), err::InputPastEnd);
        }
    }
}
