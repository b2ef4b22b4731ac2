// Stop names read as the people who live there read them: names of the forms that stop names
// take (made up for these tables, none taken from any feed), class by class, through the
// reader with the system's dictionaries.
#include "platform/reading/KanaReader.h"
#include "tests/platform/reading/ReadingCases.h"

#include <gtest/gtest.h>

using platform::KanaReader;
using platform::ReadingSource;
using testing_support::expectReadings;

namespace {

class PlaceNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        reader = KanaReader::open();
        ASSERT_TRUE(reader) << "the dictionary " << KanaReader::kDefaultDictionary << " does not open";
    }
    // The source of the piece of the text whose surface is given.
    ReadingSource sourceOf(const std::string& text, const std::string& surface) const
    {
        for (const platform::ReadPiece& p : reader->explain(text))
            if (p.surface == surface)
                return p.source;
        ADD_FAILURE() << "no piece " << surface << " in " << text;
        return ReadingSource::Symbol;
    }
    std::unique_ptr<KanaReader> reader;
};

} // namespace

TEST_F(PlaceNames, KanjiTheAnalyserCannotReadAreReadByTheKanjiDictionary)
{
    expectReadings(*reader, {
                                {"貯木場前", "チョボクジョーマエ"}, // two together: a compound
                                {"圷", "アクツ"},                   // alone: a name, by its native reading
                                {"杢の木", "モクノキ"},
                                {"道営住宅前", "ドウエイジュータクマエ"}, // one beside a kanji read alone
                                {"髙橋", "タカハシ"},                     // a variant of a name's kanji
                                {"山﨑", "ヤマザキ"},
                            });
    EXPECT_EQ(sourceOf("貯木場前", "貯木"), ReadingSource::KanjiDictionary);
    EXPECT_EQ(sourceOf("道営住宅前", "道営"), ReadingSource::KanjiDictionary);
    EXPECT_EQ(sourceOf("貯木場前", "場"), ReadingSource::Analyser);

    // Without the kanji dictionary such a kanji stays unsaid, and the pieces say so.
    const auto bare = KanaReader::open(KanaReader::kDefaultDictionary, "/nonexistent/kanjidic");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->read("貯木場前"), "ジョーマエ");
    const std::vector<platform::ReadPiece> pieces = bare->explain("貯木場前");
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces[0].surface, "貯木");
    EXPECT_EQ(pieces[0].kana, "");
    EXPECT_EQ(pieces[0].source, ReadingSource::KanjiDictionary);
}

TEST_F(PlaceNames, ABlockIsChou)
{
    expectReadings(*reader, {
                                {"上丁", "カミチョー"}, // the analyser's own word reads ウエテイ
                                {"下丁", "シモチョー"}, // and this one シモヨーロ
                                {"中丁", "ナカチョー"},
                                {"本丁", "ホンチョー"},
                                {"上丁前", "カミチョーマエ"},
                                {"八丁", "ハッチョー"},
                                {"三丁", "サンチョー"},
                                {"3丁目", "サンチョーメ"},
                                {"横丁", "ヨコチョー"},
                                {"丁寧に運転します", "テイネイニウンテンシマス"}, // no place
                            });
    EXPECT_EQ(sourceOf("上丁", "上丁"), ReadingSource::PlaceName);
}

TEST_F(PlaceNames, ABridgeAfterItsNameIsVoiced)
{
    expectReadings(*reader, {
                                {"伊能橋", "イノーバシ"},
                                {"桜橋", "サクラバシ"},
                                {"凪橋", "ナギバシ"},
                                {"太平橋", "タイヘイバシ"},
                                {"伊能橋前", "イノーバシマエ"},
                                {"港大橋", "ミナトオーハシ"}, // the big bridge is not voiced
                                {"二ノ橋", "ニノハシ"},       // nor one after a genitive
                                {"中之橋", "ナカノハシ"},
                                // Words the analyser knows stand.
                                {"歩道橋", "ホドーキョー"},
                                {"高橋", "タカハシ"},
                                {"新橋", "シンバシ"},
                                {"橋を渡ります", "ハシヲワタリマス"},
                            });
    EXPECT_EQ(sourceOf("伊能橋", "橋"), ReadingSource::PlaceName);
}

TEST_F(PlaceNames, AStreetAfterItsNameIsDoori)
{
    expectReadings(*reader, {
                                {"3号通", "サンゴードーリ"},
                                {"仲通", "ナカドーリ"},
                                {"中央通", "チューオードーリ"},
                                {"銀座通り", "ギンザドーリ"},
                                {"駅前通", "エキマエドーリ"},
                                {"大通", "オードーリ"},
                                {"中通", "ナカドーリ"},         // the analyser's own name reads ナカト
                                {"旭町通", "アサヒマチドーリ"}, // and this one lacks the street
                                {"二ノ通", "ニノトーリ"},
                                {"4条通", "ヨジョードーリ"},
                                {"交通", "コーツー"},
                                {"手紙が3通届きました", "テガミガサンツートドキマシタ"},
                                {"このバスは駅前を通ります", "コノバスワエキマエヲトーリマス"},
                            });
}

TEST_F(PlaceNames, SuffixesOfStopNames)
{
    expectReadings(*reader, {
                                {"市民病院前", "シミンビョーインマエ"},
                                {"松山城前", "マツヤマジョーマエ"}, // not the analyser's place 城前 ジョーゼン
                                {"発車直前", "ハッシャチョクゼン"},
                                {"国分寺前", "コクブンジマエ"}, // not 国分 and the analyser's place 寺前
                                {"宮前", "ミヤマエ"},           // that place alone stands
                                {"南宮前", "ミナミミヤマエ"},   // and after a single kanji
                                {"中央公園前", "チューオーコーエンマエ"},
                                {"第一小学校前", "ダイイチショーガッコーマエ"},
                                {"南中学校", "ミナミチューガッコー"}, // not the analyser's 南中 ナンチュー
                                {"西中学校前", "ニシチューガッコーマエ"}, // nor its name 西中 ニシナカ
                                {"旭小学校", "アサヒショーガッコー"},
                                {"中央駅前", "チューオーエキマエ"},
                                {"桜台団地", "サクラダイダンチ"},
                                {"登山口", "トザングチ"},
                                {"森林公園入口", "シンリンコーエンイリグチ"},
                                {"郵便局角", "ユービンキョクカド"},
                                {"次の角を右に曲がります", "ツギノカドヲミギニマガリマス"},
                                {"駅北", "エキキタ"},
                                {"公園南", "コーエンミナミ"},
                                {"病院西", "ビョーインニシ"},
                                {"東町", "ヒガシマチ"}, // the analyser's own name reads アズママチ
                                {"東台", "ヒガシダイ"},
                                {"南郷", "ナンゴー"},           // a name of its own stands
                                {"東小前", "ヒガシショーマエ"}, // shortened schools
                                {"第二中前", "ダイニチューマエ"},
                                {"工大前", "コーダイマエ"},
                                {"下新田", "シモシンデン"}, // the lower part of a place
                                {"次は上桜です", "ツギワカミサクラデス"},
                                {"梅ヶ枝町", "ウメガエダマチ"},
                                {"四ツ角", "ヨツカド"},
                                {"道立病院前", "ドウリツビョーインマエ"}, // 道 of Hokkaido, as 市 and 県
                                {"生協前", "セイキョーマエ"},
                                {"前のドアからお乗りください", "マエノドアカラオノリクダサイ"},
                                {"上の方", "ウエノホー"},
                            });
}

TEST_F(PlaceNames, NumbersOfBlocksAndStreets)
{
    expectReadings(*reader, {
                                {"北5条西3丁目", "キタゴジョーニシサンチョーメ"},
                                {"南7条", "ミナミシチジョー"},
                                {"北9条", "キタクジョー"},
                                {"十条", "ジュージョー"},
                                {"四条河原町", "シジョーカワラマチ"}, // in kanji, the old streets' reading
                                {"九条通", "クジョードーリ"},
                                {"東10線", "ヒガシジュッセン"},
                                {"西2線北", "ニシニセンキタ"},
                                {"南1線", "ミナミイッセン"},
                                {"8線", "ハッセン"},
                                {"1番町", "イチバンチョー"},
                                {"3ヶ所", "サンカショ"},
                                {"12番線", "ジューニバンセン"},
                            });
}

TEST_F(PlaceNames, TheUsersReadingsWinOverTheRules)
{
    reader->setUserReadings({{"伊能橋", "イノハシ"}, {"伊佐", "イサ"}, {"上丁", "ウワチョー"}});
    expectReadings(*reader, {
                                {"伊能橋", "イノハシ"},
                                {"伊佐橋", "イサバシ"}, // the user's name, the rule's bridge
                                {"上丁前", "ウワチョーマエ"},
                            });
    EXPECT_EQ(sourceOf("伊佐橋", "伊佐"), ReadingSource::UserFile);
    EXPECT_EQ(sourceOf("伊佐橋", "橋"), ReadingSource::PlaceName);
}
