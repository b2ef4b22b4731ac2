#pragma once
// Readings that the word analyser's dictionary gets wrong in announcements, looked up by the
// written text before the analyser sees it: the built-in ones and those of the user's reading
// file ("yomi.csv": surface text, comma, reading).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Reading {
    std::string surface;
    std::string kana; ///< katakana
};

class ReadingTable {
public:
    /// Adds a reading; one for the same surface text replaces it.
    void add(const std::string& surface, const std::string& kana);
    /// Adds every reading of other, replacing those of the same surface.
    void merge(const ReadingTable& other);

    struct Match {
        std::size_t length = 0; ///< bytes of text matched
        const std::string* kana = nullptr;
    };
    /// The entry with the longest surface that text begins with, if any.
    std::optional<Match> longestAt(std::string_view text) const;

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, std::string, std::less<>> entries_;
    std::size_t longest_ = 0;
};

/// The readings fixed for announcements whatever the words around them.
const ReadingTable& builtInReadings();

/// A reading that holds only where the analyser takes the word as the given part of speech
/// (行き as a suffix reads ユキ; as a verb, 行きます, it stays イキ).
struct WordReading {
    std::string_view surface;
    std::string_view partOfSpeech; ///< the start of the analyser's features, e.g. "名詞,接尾"
    std::string_view kana;
};

/// The built-in readings that depend on the part of speech.
const std::vector<WordReading>& builtInWordReadings();

/// The longest surface text a user's reading is kept for, in characters: every position of a
/// text read is looked up for surfaces up to the longest one there is.
inline constexpr std::size_t kMaxUserSurfaceChars = 64;

/// The lines of a user's reading file (UTF-8 or code page 932, known by its bytes): each
/// "surface,reading", the reading in katakana or hiragana (turned into katakana), spaces around
/// either trimmed, either optionally in double quotes. A line starting with "#", an empty line,
/// a line that is no such pair (no comma, an empty side, a reading with other characters than
/// kana and the long-vowel mark) and a surface longer than kMaxUserSurfaceChars are skipped.
std::vector<Reading> parseUserReadings(std::string_view bytes);

/// Hiragana turned into katakana; other characters unchanged.
std::string toKatakana(std::string_view text);

/// Whether the text is made of katakana (and ー) only.
bool isKatakana(std::string_view text);

} // namespace platform
