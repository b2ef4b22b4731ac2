#pragma once
// Readings of single kanji from the kanji dictionary Debian keeps ("kanjidic": one line per
// kanji of JIS X 0208, in EUC-JP), for the kanji the word analyser has no word for, so that no
// kanji of a stop name goes unsaid.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class KanjiDictionary {
public:
    static constexpr const char* kDefaultFile = "/usr/share/edict/kanjidic";
    /// The largest dictionary file read (Debian's is 1.2 MB).
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    struct Readings {
        std::vector<std::string> on;     ///< Sino-Japanese readings, katakana
        std::vector<std::string> kun;    ///< native readings that stand alone, katakana
        std::vector<std::string> nanori; ///< readings used in names only, katakana
    };

    /// The dictionary of the file's bytes; lines that are no kanji entry are skipped.
    static KanjiDictionary parse(std::string_view bytes);
    /// The dictionary in the file; empty when it is missing or unreadable.
    static std::unique_ptr<KanjiDictionary> load(const std::string& file = kDefaultFile);

    const Readings* find(char32_t kanji) const;
    bool empty() const { return entries_.empty(); }

    /// The reading of a run of kanji that the analyser could not read (々 repeats the kanji
    /// before it): a run of two or more as a compound, each kanji by its first Sino-Japanese
    /// reading; a kanji alone as a name, by its first native reading, else its first name
    /// reading, else its Sino-Japanese one. A kanji the dictionary lacks adds nothing; missing
    /// tells whether one did.
    std::string readRun(const std::vector<char32_t>& run, bool& missing) const;

private:
    std::unordered_map<char32_t, Readings> entries_;
};

/// Whether the character is a kanji (or 々, which repeats one).
bool isKanji(char32_t c);

} // namespace platform
