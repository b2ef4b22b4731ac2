// Readings of single kanji from the kanji dictionary's lines, for kanji the word analyser has
// no word for.
#include "platform/reading/KanjiDictionary.h"

#include "platform/text/ShiftJis.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using platform::KanjiDictionary;

namespace {

// The text in EUC-JP, as the dictionary file holds it: code page 932 bytes turned into JIS
// rows and cells.
std::string eucJp(const std::string& utf8)
{
    const std::string sjis = platform::toShiftJis(utf8);
    std::string out;
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        auto s1 = static_cast<unsigned char>(sjis[i]);
        if (s1 < 0x80) {
            out += static_cast<char>(s1);
            continue;
        }
        const auto s2 = static_cast<unsigned char>(sjis[++i]);
        if (s1 >= 0xE0)
            s1 = static_cast<unsigned char>(s1 - 0x40);
        unsigned j1 = (s1 - 0x81u) * 2 + 0x21u, j2 = 0;
        if (s2 >= 0x9F) {
            ++j1;
            j2 = s2 - 0x7Eu;
        } else {
            j2 = s2 - (s2 >= 0x80 ? 0x20u : 0x1Fu);
        }
        out += static_cast<char>(j1 + 0x80);
        out += static_cast<char>(j2 + 0x80);
    }
    return out;
}

std::vector<std::string> kana(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

} // namespace

TEST(KanjiDictionary, ReadsTheOnKunAndNameReadingsOfEachLine)
{
    const std::string file =
        eucJp("# KANJIDIC JIS X 0208 Kanji Information File/\n"
              "道 463B U9053 B162 G2 S12 Ydao4 Wdo ドウ トウ みち いう T1 さ じ {road-way} {street}\n"
              "通 444C U901a B162 ツウ ツ とお.る -どお.り T1 とん どおり {traffic}\n"
              "圷 542A U5737 B32 S6 あくつ {low-lying land}\r\n"
              "乙 3235 U4e59 B5 オツ イツ おと- T2 きのと {the latter}\n"
              "貯 4379 B154 チョ {savings}\n" // no code point: skipped
              "\n"
              "場 3E6C U5834 B32 ジョウ チョウ ば {location}\n")
        + "\xB1\n\xFF\xFF U1234 \xA4\n"; // broken bytes: skipped, nothing read past the end
    const KanjiDictionary d = KanjiDictionary::parse(file);
    const KanjiDictionary::Readings* road = d.find(U'道');
    ASSERT_TRUE(road);
    EXPECT_EQ(road->on, kana({"ドウ", "トウ"}));
    EXPECT_EQ(road->kun, kana({"ミチ", "イウ"}));
    EXPECT_EQ(road->nanori, kana({"サ", "ジ"}));
    const KanjiDictionary::Readings* street = d.find(U'通');
    ASSERT_TRUE(street);
    EXPECT_TRUE(street->kun.empty()) << "readings with an inflected tail or an affix mark are no word alone";
    EXPECT_EQ(street->nanori, kana({"トン", "ドオリ"}));
    ASSERT_TRUE(d.find(U'圷'));
    EXPECT_EQ(d.find(U'圷')->kun, kana({"アクツ"}));
    ASSERT_TRUE(d.find(U'乙'));
    EXPECT_TRUE(d.find(U'乙')->nanori.empty()) << "a radical's name is no name reading";
    EXPECT_FALSE(d.find(U'貯'));
    EXPECT_TRUE(d.find(U'場'));

    bool missing = false;
    // A run of several kanji is a compound, each read by its Sino-Japanese reading; 々 repeats.
    EXPECT_EQ(d.readRun({U'道', U'場'}, missing), "ドウジョウ");
    EXPECT_FALSE(missing);
    EXPECT_EQ(d.readRun({U'道', U'々'}, missing), "ドウドウ");
    // A kanji alone is a name: its native reading, else its name reading, else the other.
    EXPECT_EQ(d.readRun({U'道'}, missing), "ミチ");
    EXPECT_EQ(d.readRun({U'通'}, missing), "トン");
    EXPECT_EQ(d.readRun({U'乙'}, missing), "オツ");
    EXPECT_EQ(d.readRun({U'圷', U'場'}, missing), "アクツジョウ") << "a kanji with no Sino-Japanese reading";
    EXPECT_EQ(d.readRun({U'貯', U'場'}, missing), "ジョウ");
    EXPECT_TRUE(missing);
}

TEST(KanjiDictionary, TheSystemsDictionaryAndAMissingOne)
{
    const auto system = KanjiDictionary::load();
    ASSERT_TRUE(system);
    ASSERT_FALSE(system->empty()) << KanjiDictionary::kDefaultFile << " is not installed (scripts/setup installs it)";
    ASSERT_TRUE(system->find(U'圷'));
    EXPECT_EQ(system->find(U'圷')->kun.front(), "アクツ");
    ASSERT_TRUE(system->find(U'貯'));
    EXPECT_EQ(system->find(U'貯')->on.front(), "チョ");

    EXPECT_TRUE(KanjiDictionary::load("/nonexistent/kanjidic")->empty());
    const testing_support::TempDir dir;
    EXPECT_TRUE(KanjiDictionary::load(dir.path())->empty()) << "a folder where the file should be";
}
