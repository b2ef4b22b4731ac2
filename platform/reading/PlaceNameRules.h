#pragma once
// The forms that Japanese place names take, applied to the words of a text as the reader has
// read them: a suffix after a name (橋 バシ, 通 ドーリ, 口 グチ, 角 カド, 丁 チョー, 前 マエ) is
// read as names read it, voiced where names voice it, and so are the directions, the upper
// and lower parts (上 カミ, 下 シモ) and the shortened schools that begin or end a stop name.
// A rule changes only a word the analyser read as a word of its own (and a name it knows that
// ends in 丁, read otherwise than チョー); where the analyser knew a longer word (大橋 オーハシ,
// 歩道橋, 交通) its reading stands. No rule decides what neither
// can know (町 マチ or チョー is the region's): the user's reading file does.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Where the reading of a piece of text came from.
enum class ReadingSource {
    UserFile,        ///< the user's reading file
    BuiltIn,         ///< the built-in table
    Number,          ///< a number with its counter
    Analyser,        ///< the word analyser's dictionary
    PlaceName,       ///< a rule of place names
    KanjiDictionary, ///< kanji the analyser could not read, by the kanji dictionary
    Symbol,          ///< letters and marks as they are read aloud, or not at all
};

/// The name of a source as the reading tool shows it.
std::string_view sourceName(ReadingSource source);

/// A piece of text and what the voice says for it.
struct ReadPiece {
    std::string surface; ///< the text, normalised
    std::string kana;    ///< katakana, "、" or "。" for a pause, or empty
    ReadingSource source = ReadingSource::Analyser;
    std::string features; ///< the analyser's features of the word, else empty
};

/// Applies the rules to a phrase, the pieces between two pauses in their order; readAlone
/// reads a part of a word as the reader reads a text of its own.
void applyPlaceNameRules(std::vector<ReadPiece>& phrase, const std::function<std::string(std::string_view)>& readAlone);

} // namespace platform
