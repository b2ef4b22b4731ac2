// The file chooser's NUL-separated filter and its case-blind patterns.
#include "reslib/FileFilter.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using reslib::FileFilterPair;

namespace {
TEST(FileFilter, ParsesPairsOfTheNulSeparatedForm)
{
    // The string holds three description and pattern pairs. The s suffix carries the NULs between
    // them into the parser, and the empty text after the last pair ends the list.
    const auto pairs = reslib::parseFileFilter(
        "Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0MIDIシーケンス(*.mid)\0*.mid\0\0"s);
    const std::vector<FileFilterPair> expected = {
        {"Waveサウンド(*.wav)", "*.wav"}, {"MP3サウンド(*.mp3)", "*.mp3"}, {"MIDIシーケンス(*.mid)", "*.mid"}};
    EXPECT_EQ(pairs, expected);
}

TEST(FileFilter, EndsAtTheEmptyTextOrTheEndOfTheData)
{
    struct Case {
        std::string filter;
        std::vector<FileFilterPair> expected;
    };
    const Case cases[] = {
        {""s, {}},
        {"\0"s, {}},
        {"整理券プラグイン(*.4SP)\0*.4SP\0\0"s, {{"整理券プラグイン(*.4SP)", "*.4SP"}}},
        // No closing NULs at all.
        {"A\0*.a"s, {{"A", "*.a"}}},
        // Whatever follows the list's end is not part of it.
        {"A\0*.a\0\0B\0*.b\0\0"s, {{"A", "*.a"}}},
        // A description without its pattern is dropped.
        {"A\0*.a\0B\0\0"s, {{"A", "*.a"}}},
        {"B"s, {}},
    };
    // A failing case is named by its size in bytes because its text contains NULs and would print
    // poorly.
    for (const Case& c : cases)
        EXPECT_EQ(reslib::parseFileFilter(c.filter), c.expected) << "filter of " << c.filter.size() << " bytes";
}

TEST(FileFilter, SplitsAPairsPatterns)
{
    // The blank after the semicolon is trimmed, and the empty pieces after the last pattern are
    // dropped, leaving two patterns.
    EXPECT_EQ(reslib::splitPatterns("*.jpg; *.jpeg;;"), (std::vector<std::string>{"*.jpg", "*.jpeg"}));
    EXPECT_EQ(reslib::splitPatterns("*.bmp"), (std::vector<std::string>{"*.bmp"}));
    EXPECT_TRUE(reslib::splitPatterns("").empty());
}

TEST(FileFilter, PatternsForTheChooserIgnoreTheCaseOfLetters)
{
    // Each letter becomes a class of its two cases, so S turns into [sS]. The star, dot and digit
    // 4 have no case and stay as they are.
    EXPECT_EQ(reslib::caseInsensitivePattern("*.4SP"), "*.4[sS][pP]");
    EXPECT_EQ(reslib::caseInsensitivePattern("*.wav"), "*.[wW][aA][vV]");
    EXPECT_EQ(reslib::caseInsensitivePattern("*"), "*");
}

TEST(FileFilter, MatchesFileNamesWhateverTheCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // The whole name must match: "x.4sp" fails "*.4S" because the p is left over. A star may stand
    // for nothing, so it matches the empty name, while a question mark takes exactly one
    // character, so "ac" fails "a?c". An empty pattern matches no name here.
    const Case cases[] = {
        {"ticket.4sp", "*.4SP", true},   {"TICKET.4SP", "*.4SP", true},  {"Ding.WAV", "*.wav", true},
        {"ding.wav.txt", "*.wav", false}, {"ding.wa", "*.wav", false},    {"x.4sp", "*.4S", false},
        {"photo.JPEG", "*.jpg;*.jpeg", true}, {"abc", "a?c", true},       {"ac", "a?c", false},
        {"", "*", true},                  {"a", "", false},              {"バス停.MID", "*.mid", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reslib::matchesFilterPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}
} // namespace
