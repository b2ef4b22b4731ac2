// The announcement buttons through the real control panel: what each press speaks and plays,
// where the tape stands, and when the fares step with it.
#include "tests/sound/TapeFixture.h"

#include "platform/text/ShiftJis.h"
#include "route/DataIo.h"

#include <QPushButton>

using testing_support::TapeTest;
using Heard = std::vector<std::string>;

namespace {

// One tape, the buttons pressed on it and what must follow. The last three fields have defaults,
// but they are filled in order: a case that changes the waiting has to spell out the section and
// the sound choice too.
struct Case {
    const char* what;
    // A line for each entry: the text to speak, the link flag and the sound flag.
    std::string tape;
    // N presses 送り; any other letter presses 戻し.
    const char* presses;
    Heard heard;
    // The entry the tape stands at, counted from 1; a fresh load stands at 0.
    int32_t position;
    int16_t row;
    int section = 1;
    bool alwaysSound = false; // 常に右記のサウンドを鳴らす
    bool waitForSound = true; // 同期再生
};

} // namespace

TEST_F(TapeTest, EachPressSpeaksPlaysAndStepsAsTheTapeSays)
{
    const std::string three = "一,0,0\r\n二,0,0\r\n三,0,0\r\n";
    // The tape stops at its ends, yet a linked entry there still moves the fares. NNN on two
    // entries speaks twice, and the third press stays at entry 2 and steps again: rows 1, 2, 3. NB
    // from section 5 steps to 6 and back to 5, the second press without speech. BN after loading
    // goes silently from 0 to 1, then speaks entry 2.
    const Case cases[] = {
        {"送り right after loading speaks entry 1", three, "N", {"speak 一"}, 1, 1},
        {"送り past the last entry speaks nothing", three, "NNNN", {"speak 一", "speak 二", "speak 三"}, 3, 1},
        {"戻し right after loading speaks nothing, and the next 送り entry 2", three, "BN", {"speak 二"}, 2, 1},
        {"戻し speaks the entry before", three, "NNNB", {"speak 一", "speak 二", "speak 三", "speak 二"}, 2, 1},
        {"a linked entry steps the fares after its speech",
         "一,0,0\r\n二,1,0\r\n",
         "NN",
         {"speak 一", "speak 二", "S2 step.wav"},
         2,
         2},
        {"at the last entry a linked entry steps again",
         "一,0,0\r\n二,1,0\r\n",
         "NNN",
         {"speak 一", "speak 二", "S2 step.wav", "S2 step.wav"},
         2,
         3},
        {"at entry 1 戻し speaks nothing, yet a linked entry 1 steps back",
         "一,1,0\r\n二,0,0\r\n",
         "NB",
         {"speak 一", "S2 step.wav", "S2 step.wav"},
         1,
         5,
         5},
        {"a link flag of text reads 0", "一,x,y\r\n", "N", {"speak 一"}, 1, 1},
        {"sound flags 1 to 3 choose the flag's sound on S3; others none",
         "一,0,1\r\n二,0,2\r\n三,0,3\r\n四,0,4\r\n五,0,-1\r\n",
         "NNNNN",
         {"S3 f1.wav wait", "speak 一", "S3 f2.wav wait", "speak 二", "S3 f3.wav wait", "speak 三", "speak 四",
          "speak 五"},
         5,
         1},
        {"the sound need not end before the speech",
         "一,0,1\r\n",
         "N",
         {"S3 f1.wav", "speak 一"},
         1,
         1,
         1,
         false,
         false},
        {"常に右記のサウンド: 送り plays the one sound, 戻し the flag's on S2",
         "一,0,2\r\n二,0,4\r\n三,0,1\r\n",
         "NNNBB",
         {"S3 always.wav wait", "speak 一", "S3 always.wav wait", "speak 二", "S3 always.wav wait", "speak 三",
          "speak 二", "S2 f2.wav wait", "speak 一"},
         1,
         1,
         1,
         true},
    };
    // The cases share one panel, so each round sets both options anew instead of relying on what
    // the round before left.
    start();
    setSoundBox(3, "always.wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opt().Option2[c.alwaysSound ? 2 : 3]->setChecked(true);
        opt().Option7[c.waitForSound ? 0 : 1]->setChecked(true);
        setRouteWithTape(c.tape, c.section);
        // Throws away what the load logged, so that the comparison sees the presses alone.
        heard();
        press(c.presses);
        EXPECT_EQ(heard(), c.heard);
        EXPECT_EQ(mdlQ_Tape::GetTapePos(), c.position);
        EXPECT_EQ(app.data().CurrentRow, c.row);
    }
}

TEST_F(TapeTest, SpeakingCutsOffTheLastAnnouncementAndStopsABrokenVoiceAgain)
{
    start();
    setRouteWithTape("一,0,0\r\n二,1,0\r\n");
    mixer.calls.clear();
    press("N");
    // The stop goes out before each new text, and the state is asked right after it.
    EXPECT_EQ(mixer.calls, (Heard{"speech stop", "speech speak 一", "speech state"}));

    speech.script->state = platform::SpeechEngine::kFailed;
    mixer.calls.clear();
    // The tape stays at entry 1, which is not linked, so the press reaches neither the engine nor
    // the sounds.
    press("B");
    EXPECT_EQ(mixer.calls, Heard{}) << "戻し at entry 1 speaks nothing";
    press("N");
    // Checked first, because the comparison below takes four calls from the log. The second stop
    // answers the failed state; the linked step's own calls may follow it.
    ASSERT_GE(mixer.calls.size(), 4u);
    EXPECT_EQ(Heard(mixer.calls.begin(), mixer.calls.begin() + 4),
              (Heard{"speech stop", "speech speak 二", "speech state", "speech stop"}));

    // A failing engine call ends the speech silently; the linked step still follows.
    speech.script->speakSucceeds = false;
    // Loading again puts the tape back to 0 and the fares to row 1. The first press takes the
    // unlinked entry, the second the linked one.
    setRouteWithTape("一,0,0\r\n二,1,0\r\n");
    press("N");
    mixer.calls.clear();
    press("N");
    EXPECT_EQ(mixer.calls.front(), "speech stop");
    EXPECT_EQ(mixer.calls[1], "speech speak 二");
    // The voice still reports failure, but once the speak call itself has failed the state is no
    // longer asked.
    EXPECT_EQ(std::count(mixer.calls.begin(), mixer.calls.end(), "speech state"), 0);
    EXPECT_EQ(app.data().CurrentRow, 2);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TapeTest, StopAndTheVoiceDialogGoToTheEngine)
{
    start();
    setRouteWithTape("一,0,0\r\n");
    mixer.calls.clear();
    ctl().cmdTapeStop->click();
    ctl().cmdTapeSet->click();
    // The whole log is compared, so neither button may speak or play anything besides its one
    // call.
    EXPECT_EQ(mixer.calls, (Heard{"speech stop", "speech dialog on its owner 音声の調節"}));
}

TEST_F(TapeTest, TheFileIsNamedByTheRouteWithoutLeadingZerosAndReadInEitherEncoding)
{
    start();
    // Shift_JIS first. The quotes keep the comma of "1,000円" inside the text; split there, the
    // entry would speak just "1".
    dir.write("123tp.csv", platform::toShiftJis("次は市役所前です,0,0\r\n\"1,000円\",0,0\r\n"));
    setRoute("00123", 1, testing_support::fareRoute(10));
    ASSERT_EQ(mdlQ_Tape::GetTapeCount(), 2);
    heard();
    press("NN");
    EXPECT_EQ(heard(), (Heard{"speak 次は市役所前です", "speak 1,000円"}));

    // The same file in UTF-8 with a byte order mark, which must not end up in the spoken text.
    dir.write("123tp.csv", "\xEF\xBB\xBF一,0,0\r\n");
    setRoute("123", 1, testing_support::fareRoute(10));
    heard();
    press("N");
    EXPECT_EQ(heard(), Heard{"speak 一"});
}

// Files written on a system that folds case in names may come in any case.
TEST_F(TapeTest, TheFilesAreFoundWhateverTheCaseOfTheirNames)
{
    start();
    dir.write("12Tp.csv", "一,0,0\r\n");
    dir.write("YOMI.CSV", "");
    setRoute("12", 1, testing_support::fareRoute(10));
    ASSERT_EQ(mdlQ_Tape::GetTapeCount(), 1);
    // The engine is given the name as it stands on the disk, in capitals, not the one that was
    // looked for.
    EXPECT_EQ(std::count(mixer.calls.begin(), mixer.calls.end(), "speech readings " + dir.file("YOMI.CSV")), 1);
}

TEST_F(TapeTest, ALoadReplacesTheTapeAndTheReadingsAreReadEveryTime)
{
    start();
    std::string ten;
    for (int k = 1; k <= 10; ++k)
        ten += std::to_string(k) + ",0,0\r\n";
    setRouteWithTape(ten);
    EXPECT_EQ(mdlQ_Tape::GetTapeCount(), 10);
    // No yomi.csv was written, yet the engine is asked to read it with the load.
    EXPECT_EQ(std::count(mixer.calls.begin(), mixer.calls.end(), "speech readings " + dir.file("yomi.csv")), 1);
    // Moves the tape to 3, so that the 0 after the next load shows a real reset.
    press("NNN");
    setRouteWithTape("a,0,0\r\nb,0,0\r\nc,0,0\r\nd,0,0\r\ne,0,0\r\n");
    EXPECT_EQ(mdlQ_Tape::GetTapeCount(), 5);
    EXPECT_EQ(mdlQ_Tape::GetTapePos(), 0);
    // The log was not emptied in between, so the count of 2 is one call for each load.
    EXPECT_EQ(std::count(mixer.calls.begin(), mixer.calls.end(), "speech readings " + dir.file("yomi.csv")), 2);
    heard();
    // One press more than there are entries: the sixth speaks nothing and the tape stays at 5.
    press("NNNNNN");
    EXPECT_EQ(heard(), (Heard{"speak a", "speak b", "speak c", "speak d", "speak e"}));
    EXPECT_EQ(mdlQ_Tape::GetTapePos(), 5);
    // Numbers outside the tape give 0: 6 lies past the five entries, though the earlier tape had a
    // sixth, and 0 lies before the first.
    EXPECT_EQ(mdlQ_Tape::GetLinkFlag(6), 0);
    EXPECT_EQ(mdlQ_Tape::GetSoundFlag(0), 0);
}
