/*
 * Keeps one speech engine and one tape for the whole program and moves through the tape by a
 * position counted from 1. InitSpeechEngine has to come first, as it clears the tape and settles
 * whether speech is usable; LoadTape then fills the tape even when the engine could not be
 * created, so position and flags still work without a voice. TapeNext and TapeBack move the
 * position, play the sound stepSound picks and hand the entry to SpeakEntry. Exceptions from
 * creating the engine, loading, speaking or stopping end here, leaving silence, a disabled group
 * or a false result.
 */
#include "sound/mdlQ_Tape.h"

#include "app/AppWindows.h"
#include "platform/qt/Controls.h"
#include "platform/files/ExePath.h"
#include "platform/files/FileLookup.h"
#include "platform/text/ShiftJis.h"
#include "platform/runtime/SpeechEngine.h"
#include "reslib/OsInfo.h"
#include "route/Stepping.h"
#include "route/frmCtl.h"
#include "settings/SettingsPlace.h"
#include "settings/frmOption.h"
#include "sound/TapeFile.h"
#include "sound/mdlSndAPI.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace mdlQ_Tape {
namespace {

// The one platform on which the engine is known not to work, as the companion library names it.
constexpr const char* kNoSpeechPlatform = "Windows Vista";
constexpr const char* kUsable = "音合使用可";
constexpr const char* kNotUsable = "音合使用不可";

// Set by InitSpeechEngine alone; ReleaseSpeechEngine leaves it unchanged, so the functions that
// speak test engine instead.
bool speechAvailable = false;
std::unique_ptr<platform::SpeechEngine> engine;
Tape tape;

bool onNoSpeechPlatform() { return reslib::GetOsInfo() == kNoSpeechPlatform; }

void setGroupCaption(frmCtl& ctl, const char* caption)
{
    ctl.grpQ_Tape->setCaption(QString::fromUtf8(caption));
    ctl.grpQ_Tape->setAccessibleName(QString::fromUtf8(caption));
}

std::string soundBox(frmOption& opt, int box)
{
    return opt.txtSelectSound[static_cast<size_t>(box)]->text().toStdString();
}

// The three sounds an entry's flag chooses among; box 3 is not one of them, TapeNext hands it to
// stepSound separately.
std::array<std::string, 3> soundsByFlag(frmOption& opt)
{
    return {soundBox(opt, 4), soundBox(opt, 5), soundBox(opt, 6)};
}

} // namespace

bool SpeechAvailable() { return speechAvailable; }

void InitSpeechEngine(AppWindows& app)
{
    frmCtl& ctl = app.ctl();
    tape = {};
    // The old engine goes before a new one is made, so two never exist at once.
    engine.reset();
    if (!onNoSpeechPlatform()) {
        try {
            engine = platform::createSpeechEngine();
        } catch (const std::exception&) {
            engine.reset();
        }
    }
    // A null engine, a caught exception and the excluded platform all end in the same disabled
    // group.
    if (engine) {
        ctl.grpQ_Tape->setEnabled(true);
        setGroupCaption(ctl, kUsable);
        speechAvailable = true;
        return;
    }
    speechAvailable = false;
    setGroupCaption(ctl, kNotUsable);
    ctl.grpQ_Tape->setEnabled(false);
}

void ReleaseSpeechEngine() { engine.reset(); }

bool Speaking()
{
    int32_t state = platform::SpeechEngine::kIdle;
    return engine && engine->state(state) && state == platform::SpeechEngine::kSpeaking;
}

void LoadTape(AppWindows& app, const std::string& folder, const std::string& route)
{
    if (onNoSpeechPlatform())
        return;
    frmCtl& ctl = app.ctl();
    try {
        if (engine)
            engine->loadUserReadings(platform::findFoldingCase(folder + "yomi.csv"));
        // No bytes, an error from loadTapeText or an exception all lead to the disabling at the
        // end; a complete load returns before it.
        const std::optional<std::string> bytes =
            platform::readOrdinaryFile(platform::findFoldingCase(folder + route + "tp.csv"), kMaxTapeFileBytes);
        if (bytes && loadTapeText(platform::textOfUserFile(*bytes), tape) == 0) {
            if (speechAvailable)
                for (QWidget* w : {static_cast<QWidget*>(ctl.grpQ_Tape), static_cast<QWidget*>(ctl.cmdTapeNext),
                                   static_cast<QWidget*>(ctl.cmdTapeBack), static_cast<QWidget*>(ctl.cmdTapeStop),
                                   static_cast<QWidget*>(ctl.cmdTapeSet)})
                    w->setEnabled(true);
            tape.position = 0;
            return;
        }
    } catch (const std::exception&) {
        // A load that fails for want of memory fails like one of a bad file.
    }
    ctl.grpQ_Tape->setEnabled(false);
}

void TapeNext(AppWindows& app)
{
    // Moves first and puts the position back past the end: with 3 entries a step from 3 gives 4,
    // then 3 again, with no sound or speech. On an empty tape 0 becomes 1 and then 0.
    ++tape.position;
    if (tape.position > tape.count) {
        tape.position = tape.count;
        return;
    }
    frmOption& opt = app.option();
    const std::optional<std::string> sound =
        stepSound(opt.Option2[2]->isChecked(), soundBox(opt, 3), GetSoundFlag(tape.position), soundsByFlag(opt));
    // With Option7[0] checked the call returns once the sound has ended, so the voice follows it;
    // otherwise the voice may start over the sound.
    if (sound)
        mdlSndAPI::PlaySoundFile(*sound, "S3", opt.Option7[0]->isChecked(), 0);
    SpeakEntry(tape.position);
}

void TapeBack(AppWindows& app)
{
    // At entry 1 the step gives 0 and is put back to 1, so the first entry is not repeated.
    --tape.position;
    if (tape.position < 1) {
        tape.position = 1;
        return;
    }
    frmOption& opt = app.option();
    // With false and an empty path, stepSound has just the entry's flag and its three sounds to go
    // by.
    const std::optional<std::string> sound = stepSound(false, {}, GetSoundFlag(tape.position), soundsByFlag(opt));
    if (sound)
        mdlSndAPI::PlaySoundFile(*sound, "S2", opt.Option7[0]->isChecked(), 0);
    SpeakEntry(tape.position);
}

bool SpeakEntry(int32_t k)
{
    // Checked against count and the vector's own size, so the index k - 1 stays inside even if the
    // two differ.
    if (!engine || k < 1 || k > tape.count || static_cast<size_t>(k) > tape.entries.size())
        return false;
    try {
        if (!engine->stop() || !engine->speak(tape.entries[static_cast<size_t>(k - 1)].Text))
            return false;
        int32_t state = 0;
        if (!engine->state(state))
            return false;
        if (state == platform::SpeechEngine::kFailed)
            engine->stop();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void StopSpeech()
{
    if (!engine)
        return;
    try {
        engine->stop();
    } catch (const std::exception&) {
    }
}

void ShowVoiceDialog(QWidget* owner)
{
    if (!engine)
        return;
    try {
        engine->showVoiceDialog(owner, "音声の調節");
    } catch (const std::exception&) {
    }
}

int32_t GetTapePos() { return tape.position; }

int32_t GetTapeCount() { return tape.count; }

int16_t GetLinkFlag(int32_t k)
{
    if (k < 1 || k > tape.count || static_cast<size_t>(k) > tape.entries.size())
        return 0;
    return tape.entries[static_cast<size_t>(k - 1)].LinkFlag;
}

int16_t GetSoundFlag(int32_t k)
{
    if (k < 1 || k > tape.count || static_cast<size_t>(k) > tape.entries.size())
        return 0;
    return tape.entries[static_cast<size_t>(k - 1)].SoundFlag;
}

bool FileExists(const std::string& path) { return platform::findsOrdinaryFile(path); }

std::string VoiceSettingsFile()
{
    const std::string settingsFile = settingsFileToWrite();
    const std::size_t slash = settingsFile.rfind('/');
    if (slash == std::string::npos)
        return {};
    // The slash is kept: "/a/b.ini" gives "/a/" and then the new name.
    return settingsFile.substr(0, slash + 1) + platform::exeBaseName() + "-voice.ini";
}

} // namespace mdlQ_Tape
