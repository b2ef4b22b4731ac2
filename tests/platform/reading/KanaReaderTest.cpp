// What the voice is given to say for announcement sentences, numbers and symbols, with the
// dictionary of the system and the user's reading file.
#include "platform/reading/KanaReader.h"
#include "tests/platform/reading/ReadingCases.h"

#include <gtest/gtest.h>

using platform::KanaReader;
using testing_support::expectReadings;

TEST(KanaReader, ReadsAnnouncementsAsABusAnnouncerDoes)
{
    const auto reader = KanaReader::open();
    ASSERT_TRUE(reader) << "the dictionary " << KanaReader::kDefaultDictionary << " does not open";
    expectReadings(*reader,
                   {
                       // Phrases the dictionary alone gets wrong.
                       {"次は、市役所前です。お降りの方はお知らせください。",
                        "ツギワ、シヤクショマエデス。オオリノカタワオシラセクダサイ。"},
                       {"このバスは桜ヶ丘車庫行きです。", "コノバスワサクラガオカシャコユキデス。"},
                       {"運賃は後払いです。", "ウンチンワアトバライデス。"},
                       {"お降りください", "オオリクダサイ"},
                       {"次、停まります", "ツギ、トマリマス"},
                       {"北山駅まで行きます", "キタヤマエキマデイキマス"}, // 行き as a verb keeps its reading
                                                                           // Stop names.
                       {"川端橋", "カワバタバシ"},
                       {"本町一丁目", "ホンマチイッチョーメ"},
                       {"湖畔キャンプ場前", "コハンキャンプジョーマエ"}, // a word the dictionary lacks, in katakana
                       {"上新田", "カミシンデン"},
                       {"市役所へお越しの方は", "シヤクショエオコシノカタワ"},
                       {"これより峠道に入ります", "コレヨリトーゲミチニハイリマス"},
                       // Numbers, in ASCII and full-width digits, with their counters.
                       {"12番線から3時15分に発車します", "ジューニバンセンカラサンジジューゴフンニハッシャシマス"},
                       {"運賃は１，０００円です", "ウンチンワセンエンデス"},
                       {"１２３番", "ヒャクニジューサンバン"},
                       {"8:05発", "ハチジゴフンハツ"},
                       {"12:30", "ジューニジサンジュップン"},
                       {"3号車", "サンゴーシャ"},
                       {"2,3番線", "ニ、サンバンセン"},
                       {"1.5", "イッテンゴ"},
                       {"八一〇二一〇四〇三八二七三七七兆番", // beyond sixteen digits: numeral by numeral
                        "ハチイチゼロニイチゼロヨンゼロサンハチニナナサンナナナナチョーバン"},
                       {"十分ご注意ください",
                        "ジューブンゴチューイクダサイ"}, // kanji numerals before 分 stay words
                                                         // Letters and symbols as a person reads them, or not at all.
                       {"JR線はお乗り換えです", "ジェーアールセンワオノリカエデス"},
                       {"100%", "ヒャクパーセント"},
                       {"ｱｲｳ", "アイウ"},
                       {"〜♪※", ""},
                       {"「市役所前」", "シヤクショマエ、"},
                       {"", ""},
                   });
}

TEST(KanaReader, TheUsersReadingsWinOverTheDictionaryAndTheBuiltInTable)
{
    const auto reader = KanaReader::open();
    ASSERT_TRUE(reader);
    const std::string file = "# stop names\r\n"
                             "新田,しんでん\r\n"           // hiragana is taken as katakana
                             "東町, \"アズマチョー\" \r\n" // replaces a built-in reading
                             "ＢＴ,バスターミナル\r\n"     // matched after normalisation
                             "no comma here\r\n"
                             ",ア\r\n"
                             "市役所,shiyakusho\r\n"
                             "\r\n";
    reader->setUserReadings(platform::parseUserReadings(file));
    expectReadings(*reader, {
                                {"次は、新田公民館前です", "ツギワ、シンデンコーミンカンマエデス"},
                                {"東町", "アズマチョー"},
                                {"北山BT", "キタヤマバスターミナル"},
                                {"市役所", "シヤクショ"}, // its bad line was skipped
                            });
    reader->setUserReadings({});
    expectReadings(*reader, {{"新田", "ニッタ"}, {"東町", "ヒガシマチ"}});
}

TEST(KanaReader, AnyLengthOfWordsIsReadInPieces)
{
    const auto reader = KanaReader::open();
    ASSERT_TRUE(reader);
    std::string text, kana;
    for (int i = 0; i < 2000; ++i) { // no pause mark anywhere, and 漢 and 字 cut apart at some ends
        text += "漢字";
        kana += "カンジ";
    }
    ASSERT_GT(text.size(), 4 * KanaReader::kMaxAnalysedBytes);
    EXPECT_EQ(reader->read(text), kana);
    std::string sentences, sentenceKana;
    for (int i = 0; i < 200; ++i) {
        sentences += "次は、市役所前です。";
        sentenceKana += "ツギワ、シヤクショマエデス。";
    }
    EXPECT_EQ(reader->read(sentences), sentenceKana);
}

TEST(KanaReader, AMissingDictionaryOpensNothing) { EXPECT_FALSE(KanaReader::open("/nonexistent/dictionary")); }

TEST(ReadingTable, UserFilesInEitherEncoding)
{
    // "新田,シンデン" in code page 932, and a line in the file's other lines that is no pair.
    const std::string sjis = "\x90\x56\x93\x63,\x83\x56\x83\x93\x83\x66\x83\x93\r\nbad\r\n";
    const std::vector<platform::Reading> r = platform::parseUserReadings(sjis);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].surface, "新田");
    EXPECT_EQ(r[0].kana, "シンデン");
    EXPECT_EQ(platform::parseUserReadings("\xEF\xBB\xBF新田,シンデン").size(), 1u);
}

TEST(ReadingTable, TheLongestSurfaceWins)
{
    platform::ReadingTable t;
    t.add("あ", "ア");
    t.add("あいう", "アイウ");
    t.add("あい", "アイ");
    t.add("あい", "エー"); // replaces
    const struct {
        const char* text;
        std::size_t length;
        const char* kana;
    } cases[] = {
        {"あいうえ", 9, "アイウ"}, {"あいえ", 6, "エー"}, {"あう", 3, "ア"}, {"いあ", 0, ""}, {"", 0, ""},
    };
    for (const auto& c : cases) {
        const auto m = t.longestAt(c.text);
        EXPECT_EQ(m ? m->length : 0u, c.length) << c.text;
        EXPECT_EQ(m ? *m->kana : "", c.kana) << c.text;
    }
    EXPECT_EQ(t.size(), 3u);
    platform::ReadingTable merged = platform::builtInReadings();
    merged.merge(t);
    EXPECT_EQ(merged.size(), platform::builtInReadings().size() + 3);
    EXPECT_EQ(*merged.longestAt("お降り")->kana, "オオリ");
    EXPECT_EQ(*merged.longestAt("あいう")->kana, "アイウ");
}

TEST(ReadingTable, UserLinesLongerThanAWordOrAPhraseAreSkipped)
{
    std::string longSurface, longReading;
    for (std::size_t i = 0; i < platform::kMaxUserSurfaceChars; ++i)
        longSurface += "駅";
    for (std::size_t i = 0; i <= platform::kMaxUserReadingChars; ++i)
        longReading += "エ";
    const std::string file = longSurface + ",エキ\r\n"              // at the limit: kept
                             + longSurface + "前,エキマエ\r\n"      // one character over
                             + std::string(900000, 'x') + ",エ\r\n" // one line as big as the file
                             + "東," + longReading + "\r\n"         // a reading one over
                             + "駅前,エキマエ\r\n";
    const std::vector<platform::Reading> r = platform::parseUserReadings(file);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].surface, longSurface);
    EXPECT_EQ(r[1].surface, "駅前");
}
