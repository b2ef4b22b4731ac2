// Numbers read aloud, with the sound changes their counters bring.
#include "platform/reading/JapaneseNumbers.h"

#include <gtest/gtest.h>

using platform::Counter;

// The sound change falls where the last spoken part of the number meets the counter: 10 with Fun
// gives ジュップン, but 15 ends in five and gives ジューゴフン. The same digit also changes with the counter:
// 4 is ヨ before Yen, Ji, Jou and Nen, but ヨン before Fun and Ban. A one is dropped before a
// thousand (セン) and kept before ten thousand (イチマン). Seventeen digits are read one by one, and no
// digits give an empty reading even with a counter.
TEST(JapaneseNumbers, ReadsNumbersWithTheirCounters)
{
    const struct {
        // Text, not a number, since "012" would lose its leading zero and with it the
        // digit-by-digit reading.
        const char* digits;
        Counter counter;
        const char* kana;
    } cases[] = {
        {"0", Counter::None, "ゼロ"},
        {"7", Counter::None, "ナナ"},
        {"10", Counter::None, "ジュー"},
        {"15", Counter::None, "ジューゴ"},
        {"300", Counter::None, "サンビャク"},
        {"680", Counter::None, "ロッピャクハチジュー"},
        {"800", Counter::None, "ハッピャク"},
        {"1000", Counter::None, "セン"},
        {"3000", Counter::None, "サンゼン"},
        {"8000", Counter::None, "ハッセン"},
        {"10000", Counter::None, "イチマン"},
        {"120000", Counter::None, "ジューニマン"},
        {"100000000", Counter::None, "イチオク"},
        {"1000000000000", Counter::None, "イッチョー"},
        {"012", Counter::None, "ゼロイチニ"}, // a leading zero: digit by digit
        {"12345678901234567", Counter::None, "イチニサンヨンゴロクナナハチキューゼロイチニサンヨンゴロクナナ"},
        {"4", Counter::Yen, "ヨエン"},
        {"14", Counter::Yen, "ジューヨエン"},
        {"170", Counter::Yen, "ヒャクナナジューエン"},
        {"1100", Counter::Yen, "センヒャクエン"},
        {"4", Counter::Ji, "ヨジ"},
        {"7", Counter::Ji, "シチジ"},
        {"9", Counter::Ji, "クジ"},
        {"0", Counter::Ji, "レイジ"},
        {"1", Counter::Fun, "イップン"},
        {"2", Counter::Fun, "ニフン"},
        {"3", Counter::Fun, "サンプン"},
        {"4", Counter::Fun, "ヨンプン"},
        {"5", Counter::Fun, "ゴフン"},
        {"6", Counter::Fun, "ロップン"},
        {"8", Counter::Fun, "ハップン"},
        {"10", Counter::Fun, "ジュップン"},
        {"15", Counter::Fun, "ジューゴフン"},
        {"30", Counter::Fun, "サンジュップン"},
        {"100", Counter::Fun, "ヒャップン"},
        {"1", Counter::Choume, "イッチョーメ"},
        {"6", Counter::Choume, "ロクチョーメ"},
        {"8", Counter::Choume, "ハッチョーメ"},
        {"10", Counter::Choume, "ジュッチョーメ"},
        // The blocks and the grid of streets of place names: 八丁, 北7条, 東10線.
        {"8", Counter::Chou, "ハッチョー"},
        {"3", Counter::Chou, "サンチョー"},
        {"4", Counter::Jou, "ヨジョー"},
        {"7", Counter::Jou, "シチジョー"},
        {"9", Counter::Jou, "クジョー"},
        {"19", Counter::Jou, "ジュークジョー"},
        {"20", Counter::Jou, "ニジュージョー"},
        {"1", Counter::Sen, "イッセン"},
        {"6", Counter::Sen, "ロクセン"},
        {"8", Counter::Sen, "ハッセン"},
        {"10", Counter::Sen, "ジュッセン"},
        {"23", Counter::Sen, "ニジューサンセン"},
        {"4", Counter::Ban, "ヨンバン"},
        {"9", Counter::Bansen, "キューバンセン"},
        {"7", Counter::Go, "ナナゴー"},
        {"3", Counter::Gosha, "サンゴーシャ"},
        {"4", Counter::Nen, "ヨネン"},
        {"1", Counter::Point, "イッテン"},
        {"", Counter::Yen, ""},
    };
    // The counter is printed as its number, to tell apart rows with the same digits.
    for (const auto& c : cases)
        EXPECT_EQ(platform::numberReading(c.digits, c.counter), c.kana)
            << c.digits << " " << static_cast<int>(c.counter);
}

// The counter is matched at the start of the text and whatever follows is ignored, as in 番のりば. A
// longer counter must win over one it begins with: 番線 over 番, 丁目 over 丁. Otherwise the rest of the
// word would be left behind as ordinary text.
TEST(JapaneseNumbers, FindsTheLongestCounter)
{
    EXPECT_EQ(platform::counterAt("番線から").counter, Counter::Bansen);
    // The length counts bytes, not characters, so it can be used directly to step past the counter
    // in a std::string.
    EXPECT_EQ(platform::counterAt("番線から").length, std::string("番線").size());
    EXPECT_EQ(platform::counterAt("番のりば").counter, Counter::Ban);
    EXPECT_EQ(platform::counterAt("号車").counter, Counter::Gosha);
    // A character that is no counter gives None, not an error.
    EXPECT_EQ(platform::counterAt("名").counter, Counter::None);
    EXPECT_EQ(platform::counterAt("丁目").counter, Counter::Choume);
    EXPECT_EQ(platform::counterAt("丁").counter, Counter::Chou);
    EXPECT_EQ(platform::counterAt("条西").counter, Counter::Jou);
    EXPECT_EQ(platform::counterAt("線北").counter, Counter::Sen);
    EXPECT_EQ(platform::counterAt("").length, 0u);
}

// Within a group, a figure multiplies the unit after it, and 万 or 億 multiplies the whole group
// before it: 十二万三千 is 12 x 10000 + 3000 = 123000. A unit with no figure before it counts once, so
// 万 alone is 10000. Figures without units are read by place, as in 二〇二四. The whole text must be
// numerals in a proper order; otherwise there is no value.
TEST(JapaneseNumbers, ValuesOfKanjiNumerals)
{
    const std::pair<const char*, uint64_t> cases[] = {{"一", 1},
                                                      {"十", 10},
                                                      {"二十三", 23},
                                                      {"百五", 105},
                                                      {"三千二百", 3200},
                                                      {"一万", 10000},
                                                      {"十二万三千", 123000},
                                                      {"万", 10000},
                                                      {"二〇二四", 2024},
                                                      {"一億二千万", 120000000}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(platform::kanjiNumeralValue(text), value) << text;
    // Sixteen nines, the largest value accepted.
    EXPECT_EQ(platform::kanjiNumeralValue("九千九百九十九兆九千九百九十九億九千九百九十九万九千九百九十九"),
              9999999999999999u);
    // Beyond sixteen digits, or numerals in no order a number is written in: no value, never
    // another number.
    for (const char* text : {"八一〇二一〇四〇三八二七三七七兆", "一万兆", "十兆兆", "一億万", "百千", "十十", "十二三",
                             "二三百", "〇百", "一二三四五万", "一万二三四五六", "二丁目", ""})
        EXPECT_EQ(platform::kanjiNumeralValue(text), std::nullopt) << text;
    // Unlike the value, the length accepts text after the numerals: it stops before 丁, so a caller
    // can cut the number out first. It too is in bytes.
    EXPECT_EQ(platform::kanjiNumeralLength("三丁目"), std::string("三").size());
}

// Numerals that have no value are still spoken, one after the other, and the last one still
// changes before the counter: 十十 with Choume ends in ジュッチョーメ. Text holding anything besides
// numerals gives an empty reading. Before Jou a kanji four is シ, where the digit 4 is read ヨ, so
// the two ways of writing must not be turned into one another before reading.
TEST(JapaneseNumbers, KanjiNumeralsWithoutAValueAreReadNumeralByNumeral)
{
    const struct {
        const char* text;
        Counter counter;
        const char* kana;
    } cases[] = {
        {"一", Counter::Choume, "イッチョーメ"},
        {"三百", Counter::Yen, "サンビャクエン"},
        {"八一〇二一〇四〇三八二七三七七兆", Counter::Ban,
         "ハチイチゼロニイチゼロヨンゼロサンハチニナナサンナナナナチョーバン"},
        {"一万兆", Counter::Yen, "イチマンチョーエン"},
        {"十十", Counter::Choume, "ジュージュッチョーメ"},
        {"二丁目", Counter::None, ""},
        {"四", Counter::Jou, "シジョー"}, // written in kanji: the old streets' reading
        {"十四", Counter::Jou, "ジューシジョー"},
        {"七", Counter::Jou, "シチジョー"},
        {"九", Counter::Jou, "クジョー"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::kanjiNumeralReading(c.text, c.counter), c.kana) << c.text;
}
