// What the voice is given to say for announcement sentences, numbers and symbols, with the
// dictionary of the system and the user's reading file.
#include "platform/KanaReader.h"

#include <gtest/gtest.h>

using platform::KanaReader;

namespace {

struct Case {
    const char* text;
    const char* kana;
};

void expectReadings(const KanaReader& reader, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(reader.read(c.text), c.kana) << c.text;
}

} // namespace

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
                                                                           // Stop names of the sample routes.
                       {"東町四丁目", "ヒガシマチヨンチョーメ"},
                       {"川端橋", "カワバタバシ"},
                       {"上郷農協前", "カミゴーノーキョーマエ"},
                       {"本町一丁目", "ホンマチイッチョーメ"},
                       {"湖畔キャンプ場前", "コハンキャンプジョーマエ"}, // a word the dictionary lacks, in katakana
                       {"次は、新田です。", "ツギワ、ニッタデス。"},     // alone the dictionary makes it シンデン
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

// The word analyser's time grows with the square of a run it does not know: a long text goes to
// it in pieces, cut after a pause where there is one, never inside a character.
TEST(KanaReader, ALongTextIsAnalysedInPiecesCutAfterItsPauses)
{
    struct Piecing {
        std::string text;
        std::size_t limit;
        std::vector<std::string> pieces;
    };
    const Piecing cases[] = {
        {"", 12, {}},
        {"次は", 12, {"次は"}},
        {"あいう、えお。かき", 12, {"あいう、", "えお。", "かき"}},
        {"あいうえお", 12, {"あいうえ", "お"}},
        {"あいうえお", 10, {"あいう", "えお"}},
        {"ab cd ef!gh", 5, {"ab ", "cd ", "ef!gh"}},
        {"ab cd ef!ghi", 5, {"ab ", "cd ", "ef!", "ghi"}},
        {"本町一丁目です。次は", 15, {"本町一丁目", "です。次は"}},
    };
    for (const Piecing& c : cases) {
        const std::vector<std::string_view> got = platform::analyserPieces(c.text, c.limit);
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.pieces) << c.text;
    }

    const auto reader = KanaReader::open();
    ASSERT_TRUE(reader);
    const std::string sentence = "次は、本町一丁目です。";
    std::string announcement, expected;
    for (int i = 0; i < 300; ++i) {
        announcement += sentence;
        expected += reader->read(sentence);
    }
    EXPECT_EQ(reader->read(announcement), expected);
    // Sixty thousand characters the dictionary does not know, read (to nothing) in moments.
    std::string run;
    for (int i = 0; i < 60000; ++i)
        run += "т";
    EXPECT_EQ(reader->read(run), "");
}

// Every position of a text is looked up for surfaces up to the longest one: a surface of more
// than 64 characters is no word and is not kept.
TEST(ReadingTable, AUserSurfaceOfMoreThanSixtyFourCharactersIsSkipped)
{
    std::string longest, tooLong;
    for (int i = 0; i < 64; ++i)
        longest += "東";
    tooLong = longest + "東";
    const std::vector<platform::Reading> r = platform::parseUserReadings(longest + ",ヒガシ\n" + tooLong + ",ヒガシ\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].surface, longest);
}
