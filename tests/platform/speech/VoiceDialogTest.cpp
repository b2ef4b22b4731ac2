// The voice dialog "音声の調節": its values, the sample button, OK keeping the values in the
// engine's own file and Cancel dropping them.
#include "platform/speech/VoiceDialog.h"
#include "platform/speech/JapaneseSpeechEngine.h"
#include "platform/speech/VoiceSettings.h"
#include "tests/support/PullingMixer.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

using platform::VoiceDialog;
using platform::VoiceParams;

namespace {

// Runs fn on the modal dialog once it is up.
void onDialog(const std::function<void(VoiceDialog&)>& fn)
{
    // The timer fires once an event loop runs, which is the dialog's own, so onDialog must be
    // called before the blocking showVoiceDialog, and once for each showing. fn is captured by
    // copy because the caller's function object is gone by then.
    QTimer::singleShot(0, [fn] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<VoiceDialog*>(w); d && d->isVisible())
                return fn(*d);
    });
}

std::unique_ptr<platform::JapaneseSpeechEngine> engineWith(const std::string& settingsFile)
{
    platform::JapaneseSpeechOptions o;
    o.settingsFile = settingsFile;
    return platform::JapaneseSpeechEngine::create(o);
}

} // namespace

TEST(VoiceDialog, ShowsTheValuesAndGivesBackWhatWasSet)
{
    VoiceParams p;
    p.rate = 200;
    p.pitch = 30;
    p.volume = 150;
    p.variant = "f2";
    std::vector<VoiceParams> sampled;
    // The dialog is never run modally here: setting values and clicking call its handlers
    // directly. The callback refers to the vector, which is declared first and so outlives the
    // dialog.
    VoiceDialog d(nullptr, QStringLiteral("音声の調節"), p, {{"f1", "Female 1"}, {"f2", "Female 2"}},
                  [&sampled](const VoiceParams& now) { sampled.push_back(now); });
    EXPECT_EQ(d.windowTitle(), QStringLiteral("音声の調節"));
    EXPECT_EQ(d.params(), p);
    ASSERT_TRUE(d.cboVariant);
    EXPECT_EQ(d.cboVariant->currentText(), QStringLiteral("Female 2"));

    d.sldSpeed->setValue(400);
    // Index 0 is the plain voice and stands for an empty variant, so the offered variants follow
    // from index 1: "f1" is 1 and "f2" is 2.
    d.cboVariant->setCurrentIndex(0); // the plain voice
    d.cmdSample->click();
    // Exactly one entry means that the click asked for the sample, while moving the slider and
    // changing the choice did not.
    ASSERT_EQ(sampled.size(), 1u);
    EXPECT_EQ(sampled[0].rate, 400);
    EXPECT_EQ(sampled[0].variant, "");
    EXPECT_EQ(d.cmdSample->text(), QStringLiteral("試聴"));
    EXPECT_EQ(d.cmdCancel->text(), QStringLiteral("キャンセル"));

    VoiceDialog plain(nullptr, QStringLiteral("音声の調節"), VoiceParams{}, {}, nullptr);
    EXPECT_EQ(plain.cboVariant, nullptr) << "no choice where the synthesiser offers no variant";
}

TEST(VoiceDialog, OkKeepsTheValuesInTheEnginesFileAndCancelDropsThem)
{
    testing_support::TempDir dir;
    testing_support::PullingMixer mixer;
    const std::string settingsFile = dir.file("sub/TVN-30-voice.ini");
    auto engine = engineWith(settingsFile);
    ASSERT_TRUE(engine);

    onDialog([](VoiceDialog& d) {
        d.sldPitch->setValue(80);
        d.cmdSample->click();
        d.cmdCancel->click();
    });
    // showVoiceDialog returns true after Cancel as well as after OK, so its result does not tell
    // whether values were kept.
    ASSERT_TRUE(engine->showVoiceDialog(nullptr, "音声の調節"));
    EXPECT_EQ(mixer.voicesPlayed, 1) << "the sample was not spoken";
    EXPECT_FALSE(mixer.voice()) << "the sample speaks on after the dialog";
    // The sample was asked for with pitch 80 on the slider, yet the engine must be back at its
    // default pitch after Cancel.
    EXPECT_EQ(engine->voiceParams().pitch, VoiceParams::kDefaultPitch);

    onDialog([](VoiceDialog& d) {
        d.sldPitch->setValue(80);
        d.sldVolume->setValue(60);
        d.cmdOk->click();
    });
    ASSERT_TRUE(engine->showVoiceDialog(nullptr, "音声の調節"));
    EXPECT_EQ(engine->voiceParams().pitch, 80);
    // Reading the file directly shows that OK wrote the values out and did not just change the
    // running engine. The new engine below then has to start with the same values.
    const VoiceParams stored = platform::loadVoiceParams(settingsFile);
    EXPECT_EQ(stored.pitch, 80);
    EXPECT_EQ(stored.volume, 60);
    EXPECT_EQ(engineWith(settingsFile)->voiceParams(), stored);
}

TEST(VoiceDialog, ClosingItLeavesAnAnnouncementItDidNotCutOff)
{
    testing_support::TempDir dir;
    testing_support::PullingMixer mixer;
    auto engine = engineWith(dir.file("voice.ini"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->speak("次は、市役所前です。お降りの方はお知らせください。"));
    const std::shared_ptr<platform::PcmStream> announcement = mixer.voice();
    ASSERT_TRUE(announcement);

    onDialog([](VoiceDialog& d) { d.cmdCancel->click(); });
    ASSERT_TRUE(engine->showVoiceDialog(nullptr, "音声の調節"));
    onDialog([](VoiceDialog& d) { d.cmdOk->click(); });
    ASSERT_TRUE(engine->showVoiceDialog(nullptr, "音声の調節"));
    // Comparing the pointers also catches an announcement that was stopped and begun again, since
    // that would be another stream. The call log below confirms that no stop was sent, after
    // Cancel or after OK.
    EXPECT_EQ(mixer.voice(), announcement) << "the dialog cut off what it had not started";
    EXPECT_EQ(std::count(mixer.calls.begin(), mixer.calls.end(), "voice stop"), 0);
    ASSERT_TRUE(engine->stop());
}

TEST(VoiceSettings, ValuesOutOfRangeOrMissingFallBack)
{
    testing_support::TempDir dir;
    const std::string ini = dir.file("v.ini");
    // Numbers outside the range move to the nearest limit: 9999 becomes kMaxRate and -5 becomes
    // kMinVolume. A pitch that is no number gives the default, and a variant written as a path
    // gives the plain voice.
    std::ofstream(ini) << "[voice]\nrate=9999\npitch=abc\nvolume=-5\nvariant=../../etc/passwd\n";
    const VoiceParams p = platform::loadVoiceParams(ini);
    EXPECT_EQ(p.rate, VoiceParams::kMaxRate);
    EXPECT_EQ(p.pitch, VoiceParams::kDefaultPitch);
    EXPECT_EQ(p.volume, VoiceParams::kMinVolume);
    EXPECT_EQ(p.variant, "");
    EXPECT_EQ(platform::loadVoiceParams(dir.file("missing.ini")), VoiceParams{});
    // /dev/full is a device, not a folder, so no file can be made beneath it, whatever rights the
    // test runs with. The save must report that by returning false.
    EXPECT_FALSE(platform::saveVoiceParams("/dev/full/v.ini", VoiceParams{}));
    // A pipe in the file's place is read as no file and never written, without waiting on it.
    const std::string pipe = dir.file("pipe.ini");
    // The mode lets the owner read and write, so it is the kind of file that is refused, not the
    // access. A plain blocking open of a pipe with no partner at the other end would hang the
    // test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(platform::loadVoiceParams(pipe), VoiceParams{});
    EXPECT_FALSE(platform::saveVoiceParams(pipe, VoiceParams{}));
}
