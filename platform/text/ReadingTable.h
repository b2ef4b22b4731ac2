#pragma once
// Readings that the word analyser's dictionary gets wrong in announcements, looked up by the
// written text before the analyser sees it: the built-in ones and those of the user's reading
// file ("yomi.csv": surface text, comma, reading).
#include <cstdint>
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
    /// Adds a reading; one for the same surface text replaces it. The origin is the caller's
    /// mark of where the reading came from, given back with each match.
    void add(const std::string& surface, const std::string& kana, uint8_t origin = 0);
    /// Adds every reading of other, replacing those of the same surface.
    void merge(const ReadingTable& other);

    struct Match {
        std::size_t length = 0; ///< bytes of text matched
        const std::string* kana = nullptr;
        uint8_t origin = 0;
    };
    /// The entry with the longest surface that text begins with, if any; the time it takes
    /// grows with the length of that surface only.
    std::optional<Match> longestAt(std::string_view text) const;

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    // The surfaces as a tree of their bytes: a node's children are a list through nextSibling.
    struct Node {
        uint32_t firstChild = kNone;
        uint32_t nextSibling = kNone;
        uint32_t entry = kNone; ///< the reading of the surface that ends here
        unsigned char byte = 0;
    };
    uint32_t child(uint32_t node, unsigned char byte) const;

    std::vector<Node> nodes_{Node{}}; // nodes_[0] is the root, the empty surface
    std::vector<Reading> entries_;
    std::vector<uint8_t> origins_; // of entries_, index for index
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

/// The longest surface and reading a user's reading file may give: a stop name or a phrase.
inline constexpr std::size_t kMaxUserSurfaceChars = 32;
inline constexpr std::size_t kMaxUserReadingChars = 128;

/// The lines of a user's reading file (UTF-8 or code page 932, known by its bytes): each
/// "surface,reading", the reading in katakana or hiragana (turned into katakana), spaces around
/// either trimmed, either optionally in double quotes. A line starting with "#", an empty line
/// and a line that is no such pair (no comma, an empty side, a reading with other characters
/// than kana and the long-vowel mark, a side longer than its limit above) are skipped.
std::vector<Reading> parseUserReadings(std::string_view bytes);

/// Hiragana turned into katakana; other characters unchanged.
std::string toKatakana(std::string_view text);

/// Whether the text is made of katakana (and ー) only.
bool isKatakana(std::string_view text);

} // namespace platform
