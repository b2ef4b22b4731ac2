/*
 * Turns numbers, in ASCII digits or kanji numerals, into katakana with the sound changes a
 * following counter causes. A number becomes a list of pieces; counterSuffix alters the last piece
 * and returns the counter's own reading, and the pieces are then joined. Kanji text is first
 * parsed to a value and read through the digit path; when it has no valid value, its numerals are
 * named one by one. Nothing is kept between calls, and text is matched as UTF-8 bytes, so lengths
 * are in bytes.
 */
#include "platform/reading/JapaneseNumbers.h"

#include <array>
#include <vector>

namespace platform {
namespace {

constexpr std::array<const char*, 10> kDigitWords = {"ゼロ", "イチ", "ニ",   "サン", "ヨン",
                                                     "ゴ",   "ロク", "ナナ", "ハチ", "キュー"};

// A number is read as pieces; a counter changes the sound of the last one only.
enum class Kind { Zero, Ones, Ten, Hundred, Thousand, Big };

// The sound changes test kind and digit rather than the text: サンビャク is Hundred with digit 3. Big
// pieces and zero carry digit 0.
struct Piece {
    std::string text;
    Kind kind = Kind::Ones;
    int digit = 0;
};

bool endsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void replaceTail(std::string& s, std::string_view tail, std::string_view with)
{
    if (endsWith(s, tail))
        s.replace(s.size() - tail.size(), tail.size(), with);
}

// 1..9999 as its thousands, hundreds, tens and ones.
void groupPieces(uint64_t g, std::vector<Piece>& out)
{
    // 3605 splits into 3, 6, 0 and 5 and gives サンゼン, ロッピャク and ゴ; a zero place adds no piece.
    const auto th = static_cast<int>(g / 1000), hu = static_cast<int>(g / 100 % 10);
    const auto te = static_cast<int>(g / 10 % 10), on = static_cast<int>(g % 10);
    auto word = [](int d) { return std::string(kDigitWords[static_cast<size_t>(d)]); };
    if (th != 0)
        out.push_back({th == 1   ? "セン"
                       : th == 3 ? "サンゼン"
                       : th == 8 ? "ハッセン"
                                 : word(th) + "セン",
                       Kind::Thousand, th});
    if (hu != 0)
        out.push_back({hu == 1   ? "ヒャク"
                       : hu == 3 ? "サンビャク"
                       : hu == 6 ? "ロッピャク"
                       : hu == 8 ? "ハッピャク"
                                 : word(hu) + "ヒャク",
                       Kind::Hundred, hu});
    if (te != 0)
        out.push_back({te == 1 ? "ジュー" : word(te) + "ジュー", Kind::Ten, te});
    if (on != 0)
        out.push_back({word(on), Kind::Ones, on});
}

// The last piece as it sounds before a following ッ-sound (一分 イップン, 十丁目 ジュッチョーメ).
void geminate(Piece& p, bool sixToo)
{
    // Six changes only where the caller asks for it: 六分 is ロップン, but 六丁目 stays ロクチョーメ.
    if (p.kind == Kind::Ones && (p.digit == 1 || p.digit == 8 || (sixToo && p.digit == 6)))
        p.text = p.digit == 1 ? "イッ" : p.digit == 8 ? "ハッ" : "ロッ";
    else if (p.kind == Kind::Ten)
        replaceTail(p.text, "ジュー", "ジュッ");
}

std::vector<Piece> piecesOf(std::string_view digits)
{
    std::vector<Piece> out;
    // 007 is read ゼロゼロナナ, while a single 0 goes on to the value path. Sixteen digits are the most
    // that the four units below can hold, at four digits each.
    if (digits.size() > 16 || (digits.size() > 1 && digits.front() == '0')) {
        for (char c : digits) {
            const int d = c - '0';
            out.push_back({kDigitWords[static_cast<size_t>(d)], d == 0 ? Kind::Zero : Kind::Ones, d});
        }
        return out;
    }
    uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<uint64_t>(c - '0');
    // Zero has to be caught here: every group below would be skipped, and callers take back() of
    // the list without a check.
    if (value == 0)
        return {{"ゼロ", Kind::Zero, 0}};
    struct Unit {
        uint64_t size;
        const char* text;
    };
    constexpr Unit kUnits[] = {
        {1000000000000ull, "チョー"}, {100000000ull, "オク"}, {10000ull, "マン"}, {1ull, nullptr}};
    for (const Unit& u : kUnits) {
        // Each unit takes four digits: 12345 gives 1 for マン and then 2345 for the last unit, which
        // has no name of its own.
        const uint64_t g = value / u.size % 10000;
        if (g == 0)
            continue;
        groupPieces(g, out);
        if (!u.text)
            continue;
        // Of the big units only チョー changes the sound before it: 1兆 is イッチョー and 10兆 ジュッチョー, but
        // 1億 stays イチオク.
        if (u.size == 1000000000000ull)
            geminate(out.back(), false);
        out.push_back({u.text, Kind::Big, 0});
    }
    return out;
}

// The counter's sound change on the last piece, and the counter's own reading.
std::string counterSuffix(Piece& last, Counter counter)
{
    switch (counter) {
    case Counter::None: return {};
    case Counter::Yen:
    case Counter::Nen:
        if (last.kind == Kind::Ones && last.digit == 4)
            last.text = "ヨ";
        return counter == Counter::Yen ? "エン" : "ネン";
    case Counter::Ji:
        if (last.kind == Kind::Zero)
            last.text = "レイ";
        else if (last.kind == Kind::Ones && (last.digit == 4 || last.digit == 7 || last.digit == 9))
            last.text = last.digit == 4 ? "ヨ" : last.digit == 7 ? "シチ" : "ク";
        return "ジ";
    case Counter::Fun:
        if (last.kind == Kind::Ones && (last.digit == 3 || last.digit == 4))
            return "プン";
        if (last.kind == Kind::Ones && (last.digit == 1 || last.digit == 6 || last.digit == 8)) {
            geminate(last, true);
            return "プン";
        }
        if (last.kind == Kind::Ten) {
            geminate(last, false);
            return "プン";
        }
        // 100分 turns ヒャク into ヒャッ and reads ヒャップン; 300分 likewise gives サンビャップン.
        if (last.kind == Kind::Hundred) {
            replaceTail(last.text, "ク", "ッ");
            return "プン";
        }
        // What is left goes by its last sound: 1000分 is センプン and 5分 ゴフン.
        return endsWith(last.text, "ン") ? "プン" : "フン";
    case Counter::Choume: geminate(last, false); return "チョーメ";
    case Counter::Chou: geminate(last, false); return "チョー";
    case Counter::Sen: geminate(last, false); return "セン";
    case Counter::Jou:
        if (last.kind == Kind::Ones && (last.digit == 4 || last.digit == 7 || last.digit == 9))
            last.text = last.digit == 4 ? "ヨ" : last.digit == 7 ? "シチ" : "ク";
        return "ジョー";
    // 1, 8, 10 and the hundreds shorten before テン: 1.5 starts with イッテン, 10.5 with ジュッテン and 100.5
    // with ヒャッテン.
    case Counter::Point:
        geminate(last, false);
        if (last.kind == Kind::Hundred)
            replaceTail(last.text, "ク", "ッ");
        return "テン";
    case Counter::Ban: return "バン";
    case Counter::Bansen: return "バンセン";
    case Counter::Go: return "ゴー";
    case Counter::Gosha: return "ゴーシャ";
    }
    return {};
}

// An entry is either a digit, with unit 0, or a unit, with value 0; 〇 has 0 in both, so the test
// for a digit is unit == 0.
struct KanjiDigit {
    std::string_view text;
    int value;     // 0..9 for digits
    uint64_t unit; // 0 for digits
};

constexpr KanjiDigit kKanji[] = {
    {"〇", 0, 0},
    {"一", 1, 0},
    {"二", 2, 0},
    {"三", 3, 0},
    {"四", 4, 0},
    {"五", 5, 0},
    {"六", 6, 0},
    {"七", 7, 0},
    {"八", 8, 0},
    {"九", 9, 0},
    {"十", 0, 10},
    {"百", 0, 100},
    {"千", 0, 1000},
    {"万", 0, 10000ull},
    {"億", 0, 100000000ull},
    {"兆", 0, 1000000000000ull},
};

const KanjiDigit* kanjiAt(std::string_view text)
{
    for (const KanjiDigit& k : kKanji)
        if (text.substr(0, k.text.size()) == k.text)
            return &k;
    return nullptr;
}

} // namespace

CounterMatch counterAt(std::string_view text)
{
    struct Entry {
        std::string_view text;
        Counter counter;
    };
    // Longer texts first, so that 番線 wins over 番 and 号車 over 号.
    constexpr Entry kCounters[] = {{"番線", Counter::Bansen}, {"号車", Counter::Gosha}, {"丁目", Counter::Choume},
                                   {"丁", Counter::Chou},     {"条", Counter::Jou},     {"線", Counter::Sen},
                                   {"円", Counter::Yen},      {"番", Counter::Ban},     {"時", Counter::Ji},
                                   {"分", Counter::Fun},      {"号", Counter::Go},      {"年", Counter::Nen}};
    for (const Entry& e : kCounters)
        if (text.substr(0, e.text.size()) == e.text)
            return {e.counter, e.text.size()};
    return {};
}

std::string numberReading(std::string_view digits, Counter counter)
{
    // One character that is no ASCII digit rejects the whole text, because piecesOf uses c - '0'
    // as a table index unchecked.
    for (char c : digits)
        if (c < '0' || c > '9')
            return {};
    if (digits.empty())
        return {};
    std::vector<Piece> pieces = piecesOf(digits);
    const std::string suffix = counterSuffix(pieces.back(), counter);
    std::string out;
    for (const Piece& p : pieces)
        out += p.text;
    return out + suffix;
}

std::size_t kanjiNumeralLength(std::string_view text)
{
    // The scan ends at the first character outside kKanji or at the end of the text, where the
    // empty rest matches no entry.
    std::size_t n = 0;
    while (const KanjiDigit* k = kanjiAt(text.substr(n)))
        n += k->text.size();
    return n;
}

std::optional<uint64_t> kanjiNumeralValue(std::string_view text)
{
    if (text.empty() || kanjiNumeralLength(text) != text.size())
        return std::nullopt;
    // The reading of a number in ASCII digits goes up to sixteen digits.
    constexpr uint64_t kLimit = 10000000000000000ull;
    // As the largest value it lets the first unit of a section or number pass the test for
    // descending order, and it also marks that no unit has come yet.
    constexpr uint64_t kNoUnit = UINT64_MAX;
    // The big units 兆 億 万 end sections, each at most once and in that order; within a section
    // 千 百 十 come in that order, each at most once and after at most one digit, or the section
    // is a run of digits written one after another (二〇二四). Anything else is no number.
    uint64_t total = 0, lastBig = kNoUnit;
    uint64_t section = 0, lastSmall = kNoUnit;
    uint64_t run = 0;
    std::size_t runDigits = 0;
    for (std::size_t i = 0; i < text.size();) {
        const KanjiDigit* k = kanjiAt(text.substr(i));
        i += k->text.size();
        if (k->unit == 0) {
            if (runDigits > 0 && lastSmall != kNoUnit)
                return std::nullopt; // 十二三
            // The limit check after each digit keeps run below seventeen digits, so the
            // multiplication cannot overflow.
            run = run * 10 + static_cast<uint64_t>(k->value);
            ++runDigits;
            if (run >= kLimit)
                return std::nullopt;
        } else if (k->unit < 10000) {
            if (k->unit >= lastSmall || runDigits > 1 || (runDigits == 1 && run == 0))
                return std::nullopt; // 百千, 二三百, 〇百
            // A unit with no digit before it counts once: in 百五 the section becomes 100, and the 5
            // stays in run until the end.
            section += (runDigits == 0 ? 1 : run) * k->unit;
            lastSmall = k->unit;
            run = 0;
            runDigits = 0;
        } else {
            if (k->unit >= lastBig)
                return std::nullopt; // 万億, 万万
            const bool empty = runDigits == 0 && lastSmall == kNoUnit;
            if (empty && lastBig != kNoUnit)
                return std::nullopt; // 一億万
            if (runDigits > 4 || section + run >= 10000)
                return std::nullopt;
            // 三千二百万 closes with 3200 and adds 32000000 to the total; a text that starts with 万
            // counts it once, as 10000.
            const uint64_t s = empty ? 1 : section + run;
            if (s > (kLimit - 1 - total) / k->unit)
                return std::nullopt; // beyond what is read as a number
            total += s * k->unit;
            lastBig = k->unit;
            section = 0;
            lastSmall = kNoUnit;
            run = 0;
            runDigits = 0;
        }
    }
    // What follows the last big unit, or the whole number when there is none: 二十三 ends with
    // section 20 and run 3, 二〇二四 with run 2024.
    const uint64_t rest = section + run;
    if (lastBig != kNoUnit && rest >= 10000)
        return std::nullopt; // 一万二三四五六
    if (rest > kLimit - 1 - total)
        return std::nullopt;
    return total + rest;
}

std::string kanjiNumeralReading(std::string_view text, Counter counter)
{
    if (const std::optional<uint64_t> value = kanjiNumeralValue(text)) {
        // Going through ASCII digits gives both spellings one reading: 二十三番 and 23番 are both
        // ニジューサンバン.
        std::string reading = numberReading(std::to_string(*value), counter);
        // The old streets written in kanji keep the old reading of four: 四条 シジョー.
        if (counter == Counter::Jou && text.ends_with("四") && reading.ends_with("ヨジョー"))
            reading.replace(reading.size() - std::string_view("ヨジョー").size(), std::string_view("ヨ").size(), "シ");
        return reading;
    }
    if (text.empty() || kanjiNumeralLength(text) != text.size())
        return {};
    // No number that can be read as one: each numeral is read by its name, so that what is
    // heard is what is written, never another number.
    std::vector<Piece> pieces;
    // 十二三番 comes here, since a digit run may not follow a unit, and is read ジューニサンバン.
    for (std::size_t i = 0; i < text.size();) {
        const KanjiDigit* k = kanjiAt(text.substr(i));
        i += k->text.size();
        switch (k->unit) {
        case 0:
            pieces.push_back(
                {kDigitWords[static_cast<size_t>(k->value)], k->value == 0 ? Kind::Zero : Kind::Ones, k->value});
            break;
        // Units keep their own kind, so that counterSuffix can still change the last one as it
        // does in a proper number.
        case 10: pieces.push_back({"ジュー", Kind::Ten, 1}); break;
        case 100: pieces.push_back({"ヒャク", Kind::Hundred, 1}); break;
        case 1000: pieces.push_back({"セン", Kind::Thousand, 1}); break;
        case 10000ull: pieces.push_back({"マン", Kind::Big, 0}); break;
        case 100000000ull: pieces.push_back({"オク", Kind::Big, 0}); break;
        default: pieces.push_back({"チョー", Kind::Big, 0}); break;
        }
    }
    // The text was found not empty above and each numeral adds a piece, so there is a last one.
    const std::string suffix = counterSuffix(pieces.back(), counter);
    std::string out;
    for (const Piece& p : pieces)
        out += p.text;
    return out + suffix;
}

} // namespace platform
