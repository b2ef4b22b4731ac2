// The reading tool prints what the voice is given: from arguments, standard input or an
// announcement file, with the user's reading file only when it is named.
#include "tools/yomi/YomiTool.h"

#include "platform/speech/JapaneseSpeechEngine.h"
#include "platform/reading/KanaReader.h"
#include "tests/support/PullingMixer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

using testing_support::TempDir;

namespace {

// Each test gets one reader, and run() passes it to yomi::run with string streams in place of the
// real ones. The reader outlives a single run, so readings taken in one run could reach the next;
// OnlyTheReadingFileNamedIsApplied checks that they do not.
class YomiTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        reader = platform::KanaReader::open();
        // A failed ASSERT here keeps the test body from running, so run() can dereference reader
        // without a check.
        ASSERT_TRUE(reader) << "the dictionary " << platform::KanaReader::kDefaultDictionary << " does not open";
    }
    // Replaces output and errors on each call, so a check after several runs sees only the last.
    // Without the second argument, standard input is empty.
    int run(const std::vector<std::string>& args, const std::string& input = {})
    {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int code = yomi::run(args, *reader, in, out, err);
        output = out.str();
        errors = err.str();
        return code;
    }

    std::unique_ptr<platform::KanaReader> reader;
    std::string output, errors;
    TempDir dir;
    testing_support::PullingMixer mixer;
};

} // namespace

TEST_F(YomiTool, PrintsExactlyWhatTheVoiceIsGiven)
{
    const std::string yomi = dir.write("yomi.csv", "伊能橋,いのはし\r\n");
    platform::JapaneseSpeechOptions o;
    o.settingsFile = dir.file("voice.ini");
    const auto engine = platform::JapaneseSpeechEngine::create(o);
    ASSERT_TRUE(engine) << "the dictionary or the Japanese voice is missing";
    engine->loadUserReadings(yomi);
    std::string longest;
    // One copy is 9 characters, or 27 bytes in UTF-8, so the loop stops at 152 copies, 4104 bytes.
    while (longest.size() < 4 * 1024)
        longest += "次は、伊能橋です。";
    for (const std::string& text : {std::string("次は、伊能橋、3号通、貯木場前です。"), longest}) {
        ASSERT_EQ(run({"--readings", yomi, text}), 0) << errors;
        EXPECT_EQ(output, engine->reading(text) + "\n"); // the longest is cut where the voice cuts it
    }
}

TEST_F(YomiTool, StandardInputLineByLine)
{
    // The encoding has to be settled line by line: the input as a whole is not valid UTF-8, yet
    // its first lines are. The empty line gives an empty line, and the carriage return before a
    // line end leaves no trace.
    ASSERT_EQ(run({}, "市役所前\n\n伊能橋\r\n\x8e\x73\x96\xf0\x8f\x8a\x91\x4f\n"), 0); // the last in code page 932
    EXPECT_EQ(output, "シヤクショマエ\n\nイノーバシ\nシヤクショマエ\n");
    ASSERT_EQ(run({"市役所前", "伊能橋"}), 0);
    EXPECT_EQ(output, "シヤクショマエ\nイノーバシ\n");
}

TEST_F(YomiTool, OnlyTheReadingFileNamedIsApplied)
{
    const std::string yomi = dir.write("yomi.csv", "伊能橋,イノハシ\r\n");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const int code = run({"伊能橋"});
    // The current folder belongs to the whole process, so it is put back before the ASSERT, which
    // could leave the test early.
    std::filesystem::current_path(before);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(output, "イノーバシ\n") << "a yomi.csv in the current folder is no one's choice";
    ASSERT_EQ(run({"--readings", yomi, "伊能橋"}), 0);
    EXPECT_EQ(output, "イノハシ\n");
    ASSERT_EQ(run({"伊能橋"}), 0);
    EXPECT_EQ(output, "イノーバシ\n") << "a run without the file has none of its readings";

    // A file the program would take as holding nothing is read so, and the user is told.
    const std::string big = dir.write("big.csv", "伊能橋,イノハシ\r\n" + std::string(1 << 20, '#'));
    ASSERT_EQ(run({"--readings", big, "伊能橋"}), 0);
    EXPECT_EQ(output, "イノーバシ\n");
    EXPECT_NE(errors.find("no readings taken"), std::string::npos) << errors;
}

TEST_F(YomiTool, AnnouncementFilesEntryByEntry)
{
    const std::string tape = dir.write("12tp.csv", "\"次は、伊能橋です。\",1,1\r\n\r\n運賃は後払いです。,0,0\r\n");
    ASSERT_EQ(run({"--tape", tape}), 0) << errors;
    EXPECT_EQ(output, "1\tツギワ、イノーバシデス。\n2\t\n3\tウンチンワアトバライデス。\n");
    // An entry over two lines stays one line of kana, and its pieces one line each.
    const std::string quoted = dir.write("2tp.csv", "\"次は、\r\n伊能橋\tです。\",0,0\r\n");
    ASSERT_EQ(run({"--explain", "--tape", quoted}), 0) << errors;
    EXPECT_EQ(output.substr(0, output.find('\n')), "1\tツギワ、イノーバシデス。");
    std::istringstream lines(output);
    // A line break or tab from the announcement printed as it stands would break these shapes: a
    // piece line has two leading spaces and exactly two tabs, between text, reading and source.
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.rfind("1\t", 0) == 0 || line == "2\t" // the file's second line
                    || (line.rfind("  ", 0) == 0 && std::count(line.begin(), line.end(), '\t') == 2))
            << line;

    // The sample routes with their folder's reading file, as route setting reads them.
    const std::string samples = std::string(TVN_SOURCE_DIR) + "/samples/";
    ASSERT_EQ(run({"--readings", samples + "yomi.csv", "--tape", samples + "12tp.csv"}), 0);
    EXPECT_NE(output.find("\n3\tツギワ、ホンマチイッチョーメデス。\n"), std::string::npos) << output;
    EXPECT_NE(output.find("\tツギワ、ヒガシマチヨンチョーメデス。\n"), std::string::npos) << output;
    EXPECT_NE(output.find("\tツギワ、カワバタバシデス。\n"), std::string::npos) << output;
    ASSERT_EQ(run({"--readings", samples + "yomi.csv", "--tape", samples + "120tp.csv"}), 0);
    for (const char* stop : {"ツギワ、ニッタデス。", "ツギワ、ニッタコーミンカンマエデス。",
                             "ツギワ、カミゴーノーキョーマエデス。", "ツギワ、シミズバシデス。"})
        EXPECT_NE(output.find(std::string("\t") + stop + "\n"), std::string::npos) << stop << "\n" << output;
}

TEST_F(YomiTool, ExplainsWhereEachReadingCameFrom)
{
    const std::string yomi = dir.write("yomi.csv", "伊佐,イサ\r\n");
    ASSERT_EQ(run({"--explain", "--readings", yomi, "次は伊佐橋、3号、貯木場前"}), 0);
    // The readings of the pieces make up the first line, and the commas there get no piece line of
    // their own. The text ends without a newline because only the start of the output is compared.
    const std::string expected = "ツギワイサバシ、サンゴー、チョボクジョーマエ\n"
                                 "  次は\tツギワ\tbuilt-in table\n"
                                 "  伊佐\tイサ\tuser's yomi.csv\n"
                                 "  橋\tバシ\tplace-name rule\n"
                                 "  3号\tサンゴー\tnumber rule\n"
                                 "  貯木\tチョボク\tkanji dictionary";
    EXPECT_EQ(output.substr(0, expected.size()), expected) << output;
    EXPECT_NE(output.find("  場\tジョー\tword analyser\n"), std::string::npos) << output;
}

TEST_F(YomiTool, WrongUseAndUnreadableFiles)
{
    const std::string tape = dir.write("1tp.csv", "ア,0,0\r\n");
    EXPECT_EQ(run({"--bogus"}), 2);
    EXPECT_EQ(run({"--readings"}), 2);
    EXPECT_EQ(run({"--readings", dir.file("missing.csv"), "ア"}), 2);
    EXPECT_NE(errors.find("missing.csv"), std::string::npos);
    EXPECT_EQ(run({"--readings", dir.path(), "ア"}), 2) << "a folder where the file should be";
    EXPECT_EQ(run({"--tape", dir.file("missing.csv")}), 2);
    EXPECT_EQ(run({"--tape", dir.write("empty.csv", "")}), 2);
    EXPECT_EQ(run({"--tape", tape, "ア"}), 2) << "an announcement file and texts at once";
    EXPECT_EQ(output, "");
    // The word after the separator is spelled out letter by letter, and its hyphens give no sound.
    EXPECT_EQ(run({"--", "--tape", "市役所"}), 0);
    EXPECT_EQ(output, "ティーエーピーイー\nシヤクショ\n") << "after -- every argument is a text";

    // Output that cannot be written (a full disk, a closed pipe) is a failure, and said.
    struct Full : std::streambuf {
        // The buffer has no room of its own, so the first character written comes here, and the
        // eof makes the stream go bad.
        int overflow(int) override { return traits_type::eof(); }
    } full;
    // yomi::run is called directly because run() writes to string streams, which do not fail this
    // way. The three lists reach texts, an announcement file and standard input, and the code is
    // 1, not the 2 of wrong use.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"市役所"}, {"--tape", tape}, {}}) {
        std::istringstream in("市役所\n駅前\n");
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(yomi::run(args, *reader, in, out, err), 1) << (args.empty() ? "standard input" : args[0]);
        EXPECT_NE(err.str().find("cannot be written"), std::string::npos) << err.str();
    }
}
