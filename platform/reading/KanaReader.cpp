/*
 * Turns Japanese text into katakana for a voice, in pieces that record where each reading came
 * from. readPieces normalises the text and walks it once: table entries come first, then numbers,
 * and the rest gathers into runs for the MeCab analyser, with a kanji dictionary behind it for
 * words left without a reading. Pieces collect into phrases, on which the place name rules run
 * before the caller gets them; read joins and cleans the result, while explain keeps the pieces.
 * The table pointer and the analyser have a lock each, so a reading keeps the table it started
 * with.
 */
#include "platform/reading/KanaReader.h"

#include "platform/files/FileLookup.h"
#include "platform/reading/JapaneseNumbers.h"
#include "platform/reading/SpeechLibraries.h"
#include "platform/text/Utf8.h"

#include <QString>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t charLength(std::string_view s, std::size_t i)
{
    // At least one byte, so that the loops stepping by this length move on even where the decoder
    // reports none.
    return std::max<std::size_t>(1, decodeUtf8At(s, i).second);
}

char32_t codePoint(std::string_view c) { return decodeUtf8At(c, 0).first; }

// The analyser's feature number n (0-based), or empty.
std::string_view feature(std::string_view features, int n)
{
    // Drops n fields from the front: for "a,b,c" and n = 1 it cuts "a," and returns "b". A list
    // with too few fields gives an empty result.
    for (int k = 0; k < n; ++k) {
        const std::size_t comma = features.find(',');
        if (comma == std::string_view::npos)
            return {};
        features.remove_prefix(comma + 1);
    }
    return features.substr(0, features.find(','));
}

constexpr std::array<const char*, 26> kLetters = {
    "エー",   "ビー",   "シー", "ディー", "イー",       "エフ",     "ジー", "エイチ", "アイ",
    "ジェー", "ケー",   "エル", "エム",   "エヌ",       "オー",     "ピー", "キュー", "アール",
    "エス",   "ティー", "ユー", "ブイ",   "ダブリュー", "エックス", "ワイ", "ゼット"};

// Letters and marks as a person reads them aloud; anything else (emoji, marks with no word)
// adds nothing: the voice would otherwise name the character's script.
void spellSymbol(std::string_view c, char32_t cp, std::string& out)
{
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) {
        // Setting bit 0x20 makes an ASCII capital small: B (0x42) becomes b (0x62), index 1, ビー.
        out += kLetters[static_cast<std::size_t>((cp | 0x20) - 'a')];
    } else if (c == "、" || c == "," || c == ";" || c == ":" || c == "・" || c == "(" || c == ")" || c == "「"
               || c == "」" || c == "『" || c == "』" || c == "【" || c == "】") {
        out += "、";
    } else if (c == "。" || c == "." || c == "!" || c == "?") {
        out += "。";
    } else if (c == "%") {
        out += "パーセント";
    } else if (c == "&") {
        out += "アンド";
    } else if (c == "+") {
        out += "プラス";
    }
}

bool isPause(std::string_view kana) { return kana == "、" || kana == "。"; }

// The most pieces the rules see at once when no pause comes: enough for any name.
constexpr std::size_t kMaxPhrasePieces = 256;

enum Origin : uint8_t { kBuiltIn = 0, kUser = 1 };

// Only what the voice reads as Japanese sounds, with one pause mark where several stood.
std::string cleaned(std::string_view kana)
{
    std::string out;
    // What was written last decides what may follow: a pause or a length mark needs kana before
    // it. 、アー、。 loses its first mark and comes out as アー。
    enum class Last { Nothing, Kana, Pause } last = Last::Nothing;
    for (std::size_t i = 0; i < kana.size();) {
        const std::size_t n = charLength(kana, i);
        const std::string_view c = kana.substr(i, n);
        i += n;
        const char32_t cp = codePoint(c);
        if (cp >= 0x30A1 && cp <= 0x30F4) {
            out += c;
            last = Last::Kana;
        } else if (cp == 0x30F5 || cp == 0x30F6) {
            out += cp == 0x30F5 ? "カ" : "ケ";
            last = Last::Kana;
        } else if (cp == 0x30FC) {
            if (last == Last::Kana)
                out += c;
        } else if (c == "、" || c == "。") {
            if (last == Last::Kana) {
                out += c;
                last = Last::Pause;
            } else if (last == Last::Pause && c == "。" && out.size() >= 3
                       && out.compare(out.size() - 3, 3, "、") == 0) {
                // The full stop is the stronger pause and takes the place of a comma just written;
                // both are three bytes in UTF-8.
                out.replace(out.size() - 3, 3, "。");
            }
        }
    }
    return out;
}

// Kanji of names in forms that neither dictionary holds, as the form they are read by.
constexpr std::pair<std::string_view, std::string_view> kKanjiVariants[] = {
    {"髙", "高"}, {"﨑", "崎"}, {"𠮷", "吉"}, {"栁", "柳"}, {"德", "徳"}, {"濵", "浜"}, {"邊", "辺"}, {"邉", "辺"},
};

// The text as it is read: normalised, and kanji variants replaced.
std::string readingForm(const std::string& text)
{
    // NFKC folds full-width digits, letters and marks to ASCII and half-width kana to full width,
    // so the later steps need to test one form only.
    std::string s = normalizedNfkc(text);
    for (const auto& [variant, plain] : kKanjiVariants)
        for (std::size_t at = s.find(variant); at != std::string::npos; at = s.find(variant, at + plain.size()))
            s.replace(at, variant.size(), plain);
    return s;
}

} // namespace

std::string normalizedNfkc(const std::string& text)
{
    return QString::fromStdString(text).normalized(QString::NormalizationForm_KC).toStdString();
}

std::unique_ptr<KanaReader> KanaReader::open(const std::string& dictionaryFolder, const std::string& kanjiFile)
{
    // Null when the library or one of the listed dictionary files is absent. The kanji file is not
    // checked here; it is loaded when a kanji without a reading first turns up.
    if (!mecabLibraryPresent())
        return nullptr;
    for (const char* file : {"dicrc", "sys.dic", "unk.dic", "matrix.bin", "char.bin"})
        if (!findsOrdinaryFile(dictionaryFolder + "/" + file))
            return nullptr;
    return std::unique_ptr<KanaReader>(new KanaReader(dictionaryFolder, kanjiFile));
}

KanaReader::KanaReader(std::string dictionaryFolder, std::string kanjiFile)
    : dictionaryFolder_(std::move(dictionaryFolder)), kanjiFile_(std::move(kanjiFile)),
      table_(std::make_shared<const ReadingTable>(builtInReadings()))
{}

KanaReader::~KanaReader()
{
    if (tagger_)
        mecabLibrary()->mecab_destroy(tagger_);
}

bool KanaReader::analyserOpen() const
{
    std::lock_guard<std::mutex> g(analyserLock_);
    return openLocked();
}

// The caller must hold analyserLock_, which guards tried_ and tagger_.
bool KanaReader::openLocked() const
{
    if (tried_)
        return tagger_ != nullptr;
    // Set before the attempt, so that a failed opening is remembered and not repeated for every
    // text.
    tried_ = true;
    const MecabLibrary* mecab = mecabLibrary();
    if (!mecab)
        return false;
    // The empty resource file frees MeCab from needing a mecabrc on the system; -d names the
    // dictionary. The strings are local copies because argv takes writable char pointers.
    std::string rc = "/dev/null", dir = dictionaryFolder_;
    std::array<char*, 5> argv = {const_cast<char*>("mecab"), const_cast<char*>("-r"), rc.data(),
                                 const_cast<char*>("-d"), dir.data()};
    tagger_ = mecab->mecab_new(static_cast<int>(argv.size()), argv.data());
    return tagger_ != nullptr;
}

void KanaReader::setUserReadings(const std::vector<Reading>& readings)
{
    ReadingTable table = builtInReadings();
    ReadingTable user;
    // Surfaces go through the same readingForm as the text, or an entry written with 髙 or
    // full-width letters would never match.
    for (const Reading& r : readings)
        user.add(readingForm(r.surface), r.kana, kUser);
    table.merge(user);
    auto shared = std::make_shared<const ReadingTable>(std::move(table));
    // The table is complete before the lock is taken; readings under way hold their own pointer to
    // the old one, which lives until the last of them ends.
    std::lock_guard<std::mutex> g(tableLock_);
    table_ = std::move(shared);
}

std::string KanaReader::read(const std::string& text) const
{
    std::string out;
    readPieces(text, [&out](std::vector<ReadPiece>& phrase) {
        for (const ReadPiece& p : phrase)
            out += p.kana;
    });
    // Cleaning waits for the whole text, so that pause marks meeting across two phrases or pieces
    // still become one.
    return cleaned(out);
}

std::vector<ReadPiece> KanaReader::explain(const std::string& text) const
{
    std::vector<ReadPiece> all;
    // The kana stay as the pieces have them, uncleaned, and pieces with no kana are kept too, so
    // the surfaces still cover what was read.
    readPieces(text, [&all](std::vector<ReadPiece>& phrase) {
        for (ReadPiece& p : phrase)
            all.push_back(std::move(p));
    });
    return all;
}

void KanaReader::readPieces(const std::string& text,
                            const std::function<void(std::vector<ReadPiece>&)>& phraseDone) const
{
    std::shared_ptr<const ReadingTable> table;
    {
        std::lock_guard<std::mutex> g(tableLock_);
        table = table_;
    }
    // The rules see one phrase at a time: what stands between two pauses.
    std::vector<ReadPiece> phrase;
    // A part of a word read alone: the analyser's reading of it, without the rules.
    const std::function<std::string(std::string_view)> readAlone = [this](std::string_view part) {
        std::string kana;
        readWords(part, [&kana](ReadPiece&& p) { kana += p.kana; });
        return kana;
    };
    // The callback may move the pieces out, as explain does, so the phrase is cleared after it and
    // starts empty.
    auto finishPhrase = [&] {
        applyPlaceNameRules(phrase, readAlone);
        phraseDone(phrase);
        phrase.clear();
    };
    const Give give = [&](ReadPiece&& piece) {
        // Has to be asked before the move, which leaves piece.kana unspecified.
        const bool pause = isPause(piece.kana);
        phrase.push_back(std::move(piece));
        if (pause || phrase.size() >= kMaxPhrasePieces)
            finishPhrase();
    };
    const std::string s = readingForm(text);
    std::string words;
    // Must run before a table entry or number is given, or the words in front of it would come out
    // after it.
    auto flush = [&] {
        if (!words.empty())
            readWords(words, give);
        words.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        const std::string_view rest = std::string_view(s).substr(i);
        // Tried before digits and numerals, so an entry may itself begin with one. The words on
        // either side of an entry reach the analyser as separate runs.
        if (const auto m = table->longestAt(rest)) {
            flush();
            give({std::string(rest.substr(0, m->length)),
                  *m->kana,
                  m->origin == kUser ? ReadingSource::UserFile : ReadingSource::BuiltIn,
                  {}});
            i += m->length;
        } else if (isDigit(s[i])) {
            flush();
            readNumber(s, i, give);
        } else if (const std::size_t k = kanjiNumeralLength(rest)) {
            // Kanji numerals get the counters' sound changes only before these counters;
            // elsewhere (十分 ご注意, 一般) the analyser knows the word.
            const CounterMatch c = counterAt(rest.substr(k));
            const bool counted = c.counter == Counter::Choume || c.counter == Counter::Bansen
                                 || c.counter == Counter::Ban || c.counter == Counter::Go || c.counter == Counter::Gosha
                                 || c.counter == Counter::Yen || c.counter == Counter::Chou || c.counter == Counter::Jou
                                 || c.counter == Counter::Sen;
            if (counted) {
                flush();
                give({std::string(rest.substr(0, k + c.length)),
                      kanjiNumeralReading(rest.substr(0, k), c.counter),
                      ReadingSource::Number,
                      {}});
                i += k + c.length;
            } else {
                // Kept in one run with its neighbours, so that 一般 reaches the analyser as a whole
                // word; no table entry is looked for inside the numerals.
                words.append(rest.substr(0, k));
                i += k;
            }
        } else {
            const std::size_t n = charLength(s, i);
            words.append(s, i, n);
            i += n;
        }
    }
    flush();
    // Text that does not end in a pause leaves its last phrase open.
    if (!phrase.empty())
        finishPhrase();
}

void KanaReader::readNumber(const std::string& s, std::size_t& i, const Give& give) const
{
    // s[i] is a digit on entry, and i ends behind everything the piece covers. The forms are tried
    // in turn: clock time, comma groups, decimal point, then a plain number with its counter.
    const std::size_t start = i;
    std::string out;
    auto done = [&](std::size_t end) {
        i = end;
        give({s.substr(start, end - start), std::move(out), ReadingSource::Number, {}});
    };
    auto digitsFrom = [&s](std::size_t at) {
        std::size_t j = at;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        return j;
    };
    std::size_t j = digitsFrom(i);
    std::string digits = s.substr(i, j - i);
    // A clock time, 8:05 or 12:30.
    if (digits.size() <= 2 && j + 2 < s.size() && s[j] == ':' && digitsFrom(j + 1) == j + 3) {
        const int hours = std::stoi(digits), minutes = std::stoi(s.substr(j + 1, 2));
        // 25:30 fails here and falls through: 25 is read as a number by itself, and the walk goes
        // on at the colon. 8:00 passes and is read as the hour alone, ハチジ.
        if (hours <= 24 && minutes < 60) {
            out += numberReading(std::to_string(hours), Counter::Ji);
            if (minutes > 0)
                out += numberReading(std::to_string(minutes), Counter::Fun);
            done(j + 3);
            return;
        }
    }
    // Thousands separated by commas: 1,000 and 12,345,678.
    if (digits.size() <= 3)
        while (j + 3 < s.size() && s[j] == ',' && digitsFrom(j + 1) == j + 4) {
            // Each group must have exactly three digits: 12,345,678 grows from 12 to 12345 to
            // 12345678, while 1,23 stops after the 1.
            digits.append(s, j + 1, 3);
            j += 4;
        }
    if (j + 1 < s.size() && s[j] == '.' && isDigit(s[j + 1])) {
        // 3.14 gives サンテン and then イチ and ヨン, one digit at a time. A counter after the decimals is
        // not taken in; the walk meets it as ordinary text.
        out += numberReading(digits, Counter::Point);
        const std::size_t end = digitsFrom(j + 1);
        for (std::size_t k = j + 1; k < end; ++k)
            out += numberReading(std::string(1, s[k]), Counter::None);
        done(end);
        return;
    }
    const CounterMatch c = counterAt(std::string_view(s).substr(j));
    // Without a counter c.length is 0 and the piece ends with the digits.
    out += numberReading(digits, c.counter);
    done(j + c.length);
}

void KanaReader::readWords(std::string_view text, const Give& give) const
{
    while (text.size() > kMaxAnalysedBytes) {
        const std::string_view head = text.substr(0, kMaxAnalysedBytes);
        std::size_t cut = 0;
        for (const std::string_view mark : {"。", "、", ".", ",", "!", "?"}) {
            const std::size_t at = head.rfind(mark);
            // The cut goes behind the last pause mark within the limit, whichever mark that is, so
            // that no word is split between two calls.
            if (at != std::string_view::npos)
                cut = std::max(cut, at + mark.size());
        }
        if (cut == 0) {
            // No pause mark: cut before the character that the limit falls inside.
            cut = head.size();
            // Bytes of the form 10xxxxxx continue a UTF-8 character; stepping back over them puts
            // the cut before its first byte. text[cut] exists, because text is longer than head.
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
            // If every byte back to the start is a continuation byte, the full length is cut after
            // all; a cut of 0 would repeat the loop for ever.
            if (cut == 0)
                cut = head.size();
        }
        analyse(text.substr(0, cut), give);
        text.remove_prefix(cut);
    }
    analyse(text, give);
}

void KanaReader::analyse(std::string_view text, const Give& give) const
{
    // The pieces are made under the analyser's lock and handed on after it: the rules and the
    // caller run unlocked.
    std::vector<ReadPiece> pieces;
    {
        std::lock_guard<std::mutex> g(analyserLock_);
        if (!openLocked())
            throw std::runtime_error("the word analyser cannot be opened");
        // The nodes belong to the tagger and last until its next parse, so surface and features
        // are copied into the pieces while the lock is held.
        const mecab_node_t* node = mecabLibrary()->mecab_sparse_tonode2(tagger_, text.data(), text.size());
        for (; node; node = node->next) {
            if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
                continue;
            const std::string_view surface(node->surface, node->length);
            const std::string_view features = node->feature ? node->feature : "";
            bool fixed = false;
            // A built-in reading applies only when the surface is equal and the features begin
            // with its part of speech; the same spelling in another role keeps the analyser's
            // reading.
            for (const WordReading& w : builtInWordReadings())
                if (surface == w.surface && features.substr(0, w.partOfSpeech.size()) == w.partOfSpeech) {
                    pieces.push_back(
                        {std::string(surface), std::string(w.kana), ReadingSource::BuiltIn, std::string(features)});
                    fixed = true;
                    break;
                }
            if (fixed)
                continue;
            // In the layout of MeCab's IPA dictionary field 8 is the pronunciation (トーキョー) and
            // field 7 the kana spelling (トウキョウ), which stands in when field 8 is missing or "*".
            std::string_view kana = feature(features, 8);
            if (kana.empty() || kana == "*")
                kana = feature(features, 7);
            if (!kana.empty() && isKatakana(kana))
                pieces.push_back(
                    {std::string(surface), std::string(kana), ReadingSource::Analyser, std::string(features)});
            else
                pieces.push_back({std::string(surface), {}, ReadingSource::Symbol, std::string(features)});
        }
    }
    // Symbol marks the words left without a reading. They are resolved here, before joinCompounds,
    // which looks for the pieces that the kanji dictionary read.
    for (ReadPiece& p : pieces)
        if (p.source == ReadingSource::Symbol)
            p = unreadWord(p.surface, p.features);
    joinCompounds(pieces);
    // give can finish a phrase, whose rules are handed readAlone, and that comes back into
    // analyse; with the lock still held, the thread would block on itself.
    for (ReadPiece& p : pieces)
        give(std::move(p));
}

void KanaReader::joinCompounds(std::vector<ReadPiece>& pieces) const
{
    // A kanji the analyser could not read beside one it read as a word alone: the two are one
    // Sino-Japanese word when both have such readings (道営 ドーエイ, not ミチ and エイ).
    auto single = [](const ReadPiece& p) -> char32_t {
        // The code point when the surface is exactly one kanji, otherwise 0.
        const auto [cp, n] = decodeUtf8At(p.surface, 0);
        return n == p.surface.size() && isKanji(cp) ? cp : 0;
    };
    auto common = [&](const ReadPiece& p) {
        return p.source == ReadingSource::Analyser && p.features.rfind("名詞,一般", 0) == 0 && single(p) != 0;
    };
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].source != ReadingSource::KanjiDictionary || single(pieces[k]) == 0 || !kanji_)
            continue;
        std::size_t first = k;
        // The neighbour on the left is preferred to the one on the right. In 道営, with 営 unread at
        // k = 1, the pair starts at 0.
        if (k > 0 && common(pieces[k - 1]))
            first = k - 1;
        else if (k + 1 < pieces.size() && common(pieces[k + 1]))
            first = k;
        else
            continue;
        const std::vector<char32_t> pair = {single(pieces[first]), single(pieces[first + 1])};
        const KanjiDictionary::Readings* a = kanji_->find(pair[0]);
        const KanjiDictionary::Readings* b = kanji_->find(pair[1]);
        // Without a Sino-Japanese reading for both kanji the two pieces stay as they are.
        if (!a || !b || a->on.empty() || b->on.empty())
            continue;
        bool missing = false;
        pieces[first] = {pieces[first].surface + pieces[first + 1].surface,
                         kanji_->readRun(pair, missing),
                         ReadingSource::KanjiDictionary,
                         {}};
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first) + 1);
        // The joined piece now stands at first, so the loop goes on with the one behind it.
        k = first;
    }
}

ReadPiece KanaReader::unreadWord(std::string_view surface, std::string_view features) const
{
    // A word the dictionary has no reading for, read character by character; its kanji by
    // the kanji dictionary, run by run.
    ReadPiece piece{std::string(surface), {}, ReadingSource::Symbol, std::string(features)};
    bool kana = false;
    std::vector<char32_t> run;
    auto readRun = [&] {
        if (run.empty())
            return;
        // The dictionary is loaded at the first kanji that needs it, once for the reader even when
        // several threads get here together.
        std::call_once(kanjiLoaded_, [this] { kanji_ = KanjiDictionary::load(kanjiFile_); });
        bool missing = false;
        piece.kana += kanji_->readRun(run, missing);
        piece.source = ReadingSource::KanjiDictionary;
        run.clear();
    };
    for (std::size_t i = 0; i < surface.size();) {
        const std::size_t n = charLength(surface, i);
        const std::string_view c = surface.substr(i, n);
        i += n;
        const char32_t cp = codePoint(c);
        if (isKanji(cp)) {
            run.push_back(cp);
            continue;
        }
        // The kanji gathered so far are read before this character adds its sound, which keeps the
        // kana in the order of the text.
        readRun();
        if ((cp >= 0x3041 && cp <= 0x3096) || (cp >= 0x30A1 && cp <= 0x30FC)) {
            piece.kana += toKatakana(c);
            kana = true;
        } else {
            // This may add nothing, as for an emoji; the piece is still returned, with its surface
            // and empty kana.
            spellSymbol(c, cp, piece.kana);
        }
    }
    readRun();
    // A word with any kanji keeps KanjiDictionary as its source, even when kana stand beside them;
    // letters and marks alone stay Symbol.
    if (kana && piece.source == ReadingSource::Symbol)
        piece.source = ReadingSource::Analyser; // kana the analyser did not know: read as written
    return piece;
}

} // namespace platform
