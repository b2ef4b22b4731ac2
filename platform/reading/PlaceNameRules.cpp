#include "platform/reading/PlaceNameRules.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

bool startsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }
bool endsWith(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool fromAnalyser(const ReadPiece& p) { return p.source == ReadingSource::Analyser; }

bool endsInHiragana(std::string_view s)
{
    // The last character's UTF-8 bytes: hiragana are U+3041..U+309F.
    if (s.size() < 3)
        return false;
    const auto b0 = static_cast<unsigned char>(s[s.size() - 3]), b1 = static_cast<unsigned char>(s[s.size() - 2]),
               b2 = static_cast<unsigned char>(s[s.size() - 1]);
    return b0 == 0xE3 && ((b1 == 0x81 && b2 >= 0x81) || (b1 == 0x82 && b2 <= 0x9F));
}

// A part of a name: a noun, a prefix of one, a number, or a reading of the tables (the
// built-in phrases of announcements, 次は and お降り, are none).
bool isNamePart(const ReadPiece& p)
{
    switch (p.source) {
    case ReadingSource::BuiltIn:
        if (endsInHiragana(p.surface))
            return false;
        [[fallthrough]];
    case ReadingSource::UserFile:
    case ReadingSource::Number:
    case ReadingSource::PlaceName:
    case ReadingSource::KanjiDictionary: return !p.kana.empty() && p.kana != "、" && p.kana != "。";
    case ReadingSource::Analyser:
        return (startsWith(p.features, "名詞") && !startsWith(p.features, "名詞,代名詞")
                && !startsWith(p.features, "名詞,非自立"))
               || startsWith(p.features, "接頭詞") || p.features.empty();
    case ReadingSource::Symbol: return false;
    }
    return false;
}

bool isKanjiNumeralWord(const ReadPiece& p) { return startsWith(p.features, "名詞,数"); }

struct Phrase {
    std::vector<ReadPiece>& pieces;
    const std::function<std::string(std::string_view)>& readAlone;

    bool nameBefore(std::size_t i) const { return i > 0 && isNamePart(pieces[i - 1]); }
    bool nameAfter(std::size_t i) const { return i + 1 < pieces.size() && isNamePart(pieces[i + 1]); }
    bool surfaceAfter(std::size_t i, std::string_view s) const
    {
        return i + 1 < pieces.size() && pieces[i + 1].surface == s;
    }
    void set(std::size_t i, std::string kana)
    {
        if (pieces[i].kana == kana)
            return;
        pieces[i].kana = std::move(kana);
        pieces[i].source = ReadingSource::PlaceName;
    }
};

// The kun reading of a direction standing alone in a name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kDirections = {
    {{"北", "キタ"}, {"南", "ミナミ"}, {"東", "ヒガシ"}, {"西", "ニシ"}}};

// Schools shortened before 前 (東小前, 西中前, 南高前, 工大前).
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSchools = {
    {{"小", "ショー"}, {"中", "チュー"}, {"高", "コー"}, {"大", "ダイ"}}};

constexpr std::array<std::string_view, 5> kGenitives = {"ノ", "の", "之", "ヶ", "が"};

void suffixes(Phrase& ph)
{
    for (std::size_t i = 0; i < ph.pieces.size(); ++i) {
        ReadPiece& p = ph.pieces[i];
        if (!fromAnalyser(p))
            continue;
        const std::string_view s = p.surface;
        const bool afterName = ph.nameBefore(i);
        // After the genitive of a name (二ノ橋 ニノハシ, 中之橋, 三の通) nothing is voiced.
        const bool voiced = afterName && !std::any_of(kGenitives.begin(), kGenitives.end(), [&](std::string_view g) {
                                return endsWith(ph.pieces[i - 1].surface, g);
                            });
        // After a bare number 通 counts letters (3通 サンツー).
        const bool bareNumber = afterName && ph.pieces[i - 1].source == ReadingSource::Number
                                && ph.pieces[i - 1].surface.find_first_not_of("0123456789,.") == std::string::npos;
        if ((s == "通" || (s == "通り" && startsWith(p.features, "名詞"))) && afterName && !bareNumber) {
            ph.set(i, voiced ? "ドーリ" : "トーリ");
        } else if (s == "大通" || s == "大通り") {
            ph.set(i, "オードーリ");
        } else if (s == "橋" && afterName) {
            // The name's bridge is voiced (桜橋 サクラバシ); 大 before it is the big bridge.
            if (ph.pieces[i - 1].surface == "大" && fromAnalyser(ph.pieces[i - 1])) {
                ph.set(i - 1, "オー");
                ph.set(i, "ハシ");
            } else {
                ph.set(i, voiced ? "バシ" : "ハシ");
            }
        } else if (s == "角"
                   && (i == 0
                       || (ph.pieces[i - 1].source != ReadingSource::Number
                           && !isKanjiNumeralWord(ph.pieces[i - 1])))) {
            ph.set(i, "カド"); // the corner: 本町角 ホンチョーカド, 次の角
        } else if (s == "口" && afterName) {
            ph.set(i, voiced ? "グチ" : "クチ");
        } else if ((s == "入口" || s == "入り口") && !startsWith(p.features, "動詞")) {
            ph.set(i, "イリグチ");
        } else if (s == "丁" && afterName && !ph.surfaceAfter(i, "目")) {
            ph.set(i, "チョー");
        } else if (s == "前" && afterName && !startsWith(p.features, "接頭詞")) {
            ph.set(i, "マエ");
        } else if (afterName && endsWith(s, "前") && endsWith(p.kana, "ゼン")
                   && startsWith(p.features, "名詞,固有名詞")) {
            // A place name of the analyser's read as the front of what the stop's name ends in:
            // 松山城前 マツヤマジョーマエ, not its 城前 ジョーゼン.
            ph.set(i, p.kana.substr(0, p.kana.size() - std::string_view("ゼン").size()) + "マエ");
        } else if (afterName && endsWith(s, "前") && s.size() == 2 * std::string_view("前").size()) {
            // A word of its own to the analyser (小前 コマエ, 中前 チューゼン) that is the school.
            for (const auto& [school, kana] : kSchools)
                if (startsWith(s, school))
                    ph.set(i, std::string(kana) + "マエ");
        } else if (s == "町" && i > 0 && ph.pieces[i - 1].source == ReadingSource::Number
                   && endsWith(ph.pieces[i - 1].surface, "番")) {
            ph.set(i, "チョー"); // 3番町 サンバンチョー
        } else if ((s == "ヶ" || s == "ケ" || s == "ヵ") && afterName && ph.nameAfter(i)) {
            // 梅ヶ枝 ウメガエダ; after a number it counts (3ヶ所 サンカショ).
            const ReadPiece& before = ph.pieces[i - 1];
            const bool counted = before.source == ReadingSource::Number || isKanjiNumeralWord(before);
            ph.set(i, counted ? "カ" : "ガ");
        }
    }
}

// 道 of Hokkaido before what it runs or founds is ドウ, as 市 and 県 are read: 道立 ドウリツ.
void prefecture(Phrase& ph)
{
    for (std::size_t i = 0; i + 1 < ph.pieces.size(); ++i)
        if (fromAnalyser(ph.pieces[i]) && ph.pieces[i].surface == "道"
            && (ph.surfaceAfter(i, "立") || ph.surfaceAfter(i, "営")))
            ph.set(i, "ドウ");
}

// 一ツ to 九ツ in names count the native way: 四ツ角 ヨツカド, 三ツ屋 ミツヤ.
void nativeCounts(Phrase& ph)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNative = {{{"一", "ヒト"},
                                                                                       {"二", "フタ"},
                                                                                       {"三", "ミ"},
                                                                                       {"四", "ヨ"},
                                                                                       {"五", "イツ"},
                                                                                       {"六", "ム"},
                                                                                       {"七", "ナナ"},
                                                                                       {"八", "ヤ"},
                                                                                       {"九", "ココノ"}}};
    for (std::size_t i = 0; i + 1 < ph.pieces.size(); ++i) {
        if (!fromAnalyser(ph.pieces[i]) || (ph.pieces[i + 1].surface != "ツ" && ph.pieces[i + 1].surface != "つ"))
            continue;
        for (const auto& [numeral, kana] : kNative)
            if (ph.pieces[i].surface == numeral)
                ph.set(i, std::string(kana));
    }
}

void schoolsAndDirections(Phrase& ph)
{
    for (std::size_t i = 0; i < ph.pieces.size(); ++i) {
        ReadPiece& p = ph.pieces[i];
        if (!fromAnalyser(p))
            continue;
        for (const auto& [school, kana] : kSchools)
            if (p.surface == school && ph.nameBefore(i) && ph.surfaceAfter(i, "前"))
                ph.set(i, std::string(kana));
        for (const auto& [direction, kana] : kDirections)
            if (p.surface == direction && (ph.nameBefore(i) || ph.nameAfter(i)))
                ph.set(i, std::string(kana));
    }
}

// A name the analyser knows as a direction and a part of a town (東町, 東台) but reads the
// direction the Sino-Japanese way (アズママチ, トーダイ): the direction is the town's side.
void sidesOfTowns(Phrase& ph)
{
    constexpr std::array<std::string_view, 3> kParts = {"町", "台", "丘"};
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kOtherWay = {
        {{"東", "トー"}, {"東", "アズマ"}, {"西", "セイ"}, {"西", "サイ"}, {"南", "ナン"}, {"北", "ホク"}}};
    for (std::size_t i = 0; i < ph.pieces.size(); ++i) {
        ReadPiece& p = ph.pieces[i];
        if (!fromAnalyser(p) || !startsWith(p.features, "名詞,固有名詞"))
            continue;
        for (const auto& [direction, otherWay] : kOtherWay) {
            if (!startsWith(p.surface, direction) || !startsWith(p.kana, otherWay))
                continue;
            const std::string_view part = std::string_view(p.surface).substr(direction.size());
            if (std::find(kParts.begin(), kParts.end(), part) == kParts.end())
                continue;
            const std::string rest = ph.readAlone(part);
            for (const auto& [d, kana] : kDirections)
                if (d == direction && !rest.empty())
                    ph.set(i, std::string(kana) + rest);
            break;
        }
    }
}

// 上 and 下 standing alone before a name are its upper and lower parts: 上新田 カミシンデン.
void upperAndLower(Phrase& ph)
{
    for (std::size_t i = 0; i + 1 < ph.pieces.size(); ++i) {
        ReadPiece& p = ph.pieces[i];
        if (!fromAnalyser(p) || ph.nameBefore(i) || !ph.nameAfter(i)
            || ph.pieces[i + 1].source == ReadingSource::Number)
            continue;
        if (p.surface == "上")
            ph.set(i, "カミ");
        else if (p.surface == "下")
            ph.set(i, "シモ");
    }
}

// A name the analyser knows that ends in 丁 (not 丁目) or 通, read without the suffix's own
// reading (上丁 ウエテイ, 旭町通 アサヒチョー): the suffix is read by the rule and the rest alone.
void namesWithoutTheirSuffix(Phrase& ph)
{
    struct Suffix {
        std::string_view text, kana;
        std::array<std::string_view, 2> kept; // readings of the analyser that stand
    };
    constexpr Suffix kSuffixes[] = {{"丁", "チョー", {"チョー", "チョー"}}, {"通", "ドーリ", {"ドーリ", "トーリ"}}};
    for (std::size_t i = 0; i < ph.pieces.size(); ++i) {
        ReadPiece& p = ph.pieces[i];
        if (!fromAnalyser(p) || !startsWith(p.features, "名詞,固有名詞") || ph.surfaceAfter(i, "目"))
            continue;
        for (const Suffix& x : kSuffixes) {
            if (!endsWith(p.surface, x.text) || p.surface.size() <= x.text.size() || endsWith(p.kana, x.kept[0])
                || endsWith(p.kana, x.kept[1]))
                continue;
            const std::string head = p.surface.substr(0, p.surface.size() - x.text.size());
            const std::string kana = head == "上" ? "カミ" : head == "下" ? "シモ" : ph.readAlone(head);
            if (!kana.empty())
                ph.set(i, kana + std::string(x.kana));
        }
    }
}

// A direction the analyser joined to the first kanji of the school after it (南中 + 学校
// ナンチュー, 西中 + 学校 ニシナカ): the kanji is the school's, 中学校 or 小学校, and the direction
// is read the native way, as directions in names are. Other names joined so (田中, 山中) are
// anyone's guess: there the analyser's reading stands.
void directionsJoinedToTheirSchool(Phrase& ph)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kLevels = {
        {{"中", "チュー"}, {"小", "ショー"}}};
    for (std::size_t i = 0; i + 1 < ph.pieces.size(); ++i) {
        ReadPiece& p = ph.pieces[i];
        if (!fromAnalyser(p) || !startsWith(p.features, "名詞") || !startsWith(ph.pieces[i + 1].surface, "学校"))
            continue;
        for (const auto& [level, kana] : kLevels) {
            if (!endsWith(p.surface, level) || p.surface.size() <= level.size())
                continue;
            const std::string_view head = std::string_view(p.surface).substr(0, p.surface.size() - level.size());
            for (const auto& [direction, kun] : kDirections)
                if (head == direction)
                    ph.set(i, std::string(kun) + std::string(kana));
        }
    }
}

// The analyser's place that ends in 前 (寺前, 宮前) after a name with which its first part makes
// a place of the analyser's (国分 + 寺前 コクブテラマエ, where 国分寺 is コクブンジ): the stop is
// in front of that place. A single kanji before it (南 + 宮前) is as often a part of the
// district's name as of a place's: there the analyser's reading stands.
void placesInFrontOfWhichTheStopIs(Phrase& ph)
{
    constexpr std::string_view kFront = "前", kFrontKana = "マエ";
    for (std::size_t i = 1; i < ph.pieces.size(); ++i) {
        ReadPiece& p = ph.pieces[i];
        ReadPiece& name = ph.pieces[i - 1];
        if (!fromAnalyser(p) || !fromAnalyser(name) || !isNamePart(name) || !startsWith(p.features, "名詞,固有名詞")
            || !endsWith(p.surface, kFront) || p.surface.size() <= kFront.size() || !endsWith(p.kana, kFrontKana))
            continue;
        if (decodeUtf8At(name.surface, 0).second == name.surface.size())
            continue;
        const std::string head = p.surface.substr(0, p.surface.size() - kFront.size());
        const std::string place = ph.readAlone(name.surface + head);
        if (place.empty() || place == name.kana + p.kana.substr(0, p.kana.size() - kFrontKana.size()))
            continue;
        name.surface += head;
        name.kana = place;
        name.source = ReadingSource::PlaceName;
        p.surface = std::string(kFront);
        p.kana = std::string(kFrontKana);
        p.source = ReadingSource::PlaceName;
    }
}

} // namespace

std::string_view sourceName(ReadingSource source)
{
    switch (source) {
    case ReadingSource::UserFile: return "user's yomi.csv";
    case ReadingSource::BuiltIn: return "built-in table";
    case ReadingSource::Number: return "number rule";
    case ReadingSource::Analyser: return "word analyser";
    case ReadingSource::PlaceName: return "place-name rule";
    case ReadingSource::KanjiDictionary:
        return "kanji dictionary (unknown to the analyser: check it, or put it in yomi.csv)";
    case ReadingSource::Symbol: return "letters and marks";
    }
    return {};
}

void applyPlaceNameRules(std::vector<ReadPiece>& phrase, const std::function<std::string(std::string_view)>& readAlone)
{
    Phrase ph{phrase, readAlone};
    upperAndLower(ph);
    nativeCounts(ph);
    prefecture(ph);
    suffixes(ph);
    schoolsAndDirections(ph);
    namesWithoutTheirSuffix(ph);
    directionsJoinedToTheirSchool(ph);
    placesInFrontOfWhichTheStopIs(ph);
    sidesOfTowns(ph);
}

} // namespace platform
