#pragma once
// How numbers are read aloud in Japanese, with the counters a bus announcement uses; the
// dictionary of the word analyser gives digits no reading at all.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Counter { None, Yen, Ban, Bansen, Ji, Fun, Go, Gosha, Choume, Chou, Jou, Sen, Nen, Point };

struct CounterMatch {
    Counter counter = Counter::None;
    std::size_t length = 0; ///< bytes of the counter's text
};

/// The counter that text begins with ("円", "番線", "番", "時", "分", "号車", "号", "丁目", "年", and
/// those of place names: "丁" of a block, "条" and "線" of a grid of streets),
/// the longest one when several fit; None (length 0) when none does.
CounterMatch counterAt(std::string_view text);

/// The katakana reading of a number written in ASCII digits followed by the counter, with the
/// counter's sound changes (3分 サンプン, 1丁目 イッチョーメ, 4時 ヨジ, 4円 ヨエン). Whole numbers
/// up to sixteen digits are read as numbers; longer ones, and those with a leading zero, digit
/// by digit. Point is the decimal point: the number is read as it sounds before テン.
std::string numberReading(std::string_view digits, Counter counter);

/// The value of a number written in kanji numerals (二十三, 百五, 三千二百, 二〇二四), or nullopt
/// when the text is not one, or one of sixteen digits or more.
std::optional<uint64_t> kanjiNumeralValue(std::string_view text);

/// The katakana reading of kanji numerals followed by the counter: as numberReading reads the
/// value where kanjiNumeralValue gives one (but 四条 as the old streets written so are read,
/// シジョー), else numeral by numeral (八一〇兆 ハチイチゼロチョー);
/// empty when the text is not made of kanji numerals.
std::string kanjiNumeralReading(std::string_view text, Counter counter);

/// How many bytes of kanji numerals text begins with (〇 一 … 九 十 百 千 万 億 兆).
std::size_t kanjiNumeralLength(std::string_view text);

} // namespace platform
