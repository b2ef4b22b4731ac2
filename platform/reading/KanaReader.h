#pragma once
// Japanese text turned into the katakana the synthesiser speaks: the text is NFKC-normalised,
// readings of the built-in and the user's table come first, numbers get readings of their own
// with their counters, and the word analyser (MeCab with the IPA dictionary) reads the rest,
// with the rules of place names on what it read and the kanji dictionary for kanji it has no
// word for. Symbols become pauses, words or nothing, as a person reading aloud would make them.
#include "platform/reading/KanjiDictionary.h"
#include "platform/reading/PlaceNameRules.h"
#include "platform/text/ReadingTable.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct mecab_t;

namespace platform {

class KanaReader {
public:
    /// The dictionary of Debian's UTF-8 IPA package.
    static constexpr const char* kDefaultDictionary = "/var/lib/mecab/dic/ipadic-utf8";

    /// A reader on the dictionary folder; nullptr when the analyser's library or the folder's
    /// dictionary files are missing. The analyser itself is loaded and opened by the first read
    /// (the system's analyser configuration is bypassed: it may name a dictionary in another
    /// encoding); the kanji dictionary by the first kanji the analyser cannot read (without
    /// that file such a kanji stays unsaid).
    static std::unique_ptr<KanaReader> open(const std::string& dictionaryFolder = kDefaultDictionary,
                                            const std::string& kanjiFile = KanjiDictionary::kDefaultFile);
    ~KanaReader();
    KanaReader(const KanaReader&) = delete;
    KanaReader& operator=(const KanaReader&) = delete;

    /// The most text the analyser is given at once: a longer run of words goes in pieces, cut
    /// after the last pause mark that fits (or, with none, between two characters), so that
    /// the analyser's memory stays small whatever the text.
    static constexpr std::size_t kMaxAnalysedBytes = 1024;

    /// The katakana reading, with "、" and "。" where the voice pauses; empty when nothing in
    /// the text can be spoken. Any thread may call it; the analyser serves one at a time.
    /// Throws std::runtime_error when the analyser cannot be opened.
    std::string read(const std::string& text) const;

    /// The pieces that read() joins, each with where its reading came from (read() then drops
    /// what the voice cannot say and repeated pauses).
    std::vector<ReadPiece> explain(const std::string& text) const;

    /// Opens the analyser unless it is open; false when it cannot be (it is not tried again).
    bool analyserOpen() const;

    /// Replaces the user's readings; they win over the built-in ones of the same text. A read
    /// under way finishes with the readings it began with.
    void setUserReadings(const std::vector<Reading>& readings);

private:
    using Give = std::function<void(ReadPiece&&)>;
    KanaReader(std::string dictionaryFolder, std::string kanjiFile);
    void readPieces(const std::string& text, const std::function<void(std::vector<ReadPiece>&)>& phraseDone) const;
    void readNumber(const std::string& s, std::size_t& i, const Give& give) const;
    void readWords(std::string_view text, const Give& give) const;
    void analyse(std::string_view text, const Give& give) const;
    ReadPiece unreadWord(std::string_view surface, std::string_view features) const;
    void joinCompounds(std::vector<ReadPiece>& pieces) const;

    bool openLocked() const;

    std::string dictionaryFolder_;
    std::string kanjiFile_;
    mutable std::once_flag kanjiLoaded_;
    mutable std::unique_ptr<KanjiDictionary> kanji_;
    mutable std::mutex analyserLock_;
    mutable mecab_t* tagger_ = nullptr;
    mutable bool tried_ = false;
    mutable std::mutex tableLock_;
    std::shared_ptr<const ReadingTable> table_;
};

/// The text in Unicode normalisation form KC (full-width digits and letters become ASCII,
/// half-width katakana full-width).
std::string normalizedNfkc(const std::string& text);

} // namespace platform
