/*
 * Speaks a text by joining a kana reader, a synthesiser voice and the mixer's voice output.
 * speakWith() hands the voice a job and the mixer the stream that job fills, so the transcription
 * and synthesis run on the worker while the caller goes on. Failures there surface later, through
 * state(). The voice settings are read at construction, used by each speak(), and replaced when
 * the voice dialog is accepted.
 */
#include "platform/speech/JapaneseSpeechEngine.h"

#include "platform/files/FileLookup.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/SoundMixer.h"
#include "platform/text/Utf8.h"
#include "platform/speech/VoiceDialog.h"
#include "platform/speech/VoiceSettings.h"

namespace platform {

std::unique_ptr<JapaneseSpeechEngine> JapaneseSpeechEngine::create(const JapaneseSpeechOptions& options)
{
    std::unique_ptr<KanaReader> reader = KanaReader::open(options.dictionary);
    if (!reader)
        return nullptr;
    std::unique_ptr<EspeakVoice> voice = EspeakVoice::start(options.voice);
    if (!voice)
        return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<JapaneseSpeechEngine>(
        new JapaneseSpeechEngine(std::move(reader), std::move(voice), options.settingsFile));
}

// params_ is loaded from the member settingsFile_, since the argument has been moved from by then;
// settingsFile_ must therefore stay declared before params_.
JapaneseSpeechEngine::JapaneseSpeechEngine(std::unique_ptr<KanaReader> reader, std::unique_ptr<EspeakVoice> voice,
                                           std::string settingsFile)
    : reader_(std::move(reader)), voice_(std::move(voice)), settingsFile_(std::move(settingsFile)),
      params_(loadVoiceParams(settingsFile_))
{}

JapaneseSpeechEngine::~JapaneseSpeechEngine()
{
    voice_->cancel();
    soundMixer().stopVoice();
}

bool JapaneseSpeechEngine::speakWith(const std::string& text, const VoiceParams& params)
{
    try {
        const std::string_view spoken = spokenPart(text);
        // An empty text still ends what is being spoken, and counts as success.
        if (spoken.empty()) {
            stop();
            return true;
        }
        auto stream = std::make_shared<VoiceStream>();
        // The worker uses this plain pointer. It stays valid because voice_ is declared after
        // reader_, so it is destroyed first and its destructor joins the worker.
        const KanaReader* reader = reader_.get();
        auto transcribe = [reader](const std::string& t) {
            // Unusable marks the voice broken for good, and state() then reports kFailed; another
            // exception from the reader would fail this one synthesis only.
            if (!reader->analyserOpen())
                throw EspeakVoice::Unusable("the word analyser cannot be opened");
            return reader->read(t);
        };
        // Queued before the stream is played, so busy() already holds when the mixer takes it.
        voice_->synthesise(std::string(spoken), transcribe, params, stream);
        SoundMixer& mixer = soundMixer();
        mixer.playVoice(stream);
        // A mixer that could not take the stream (no audio device) would leave it unpulled.
        if (!mixer.voicePlaying() && !stream->finished())
            stream->cancel();
        // True means the job was queued, not that the text was heard.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool JapaneseSpeechEngine::speak(const std::string& text) { return speakWith(text, params_); }

bool JapaneseSpeechEngine::stop()
{
    voice_->cancel();
    soundMixer().stopVoice();
    return true;
}

bool JapaneseSpeechEngine::state(int32_t& value)
{
    if (voice_->broken())
        value = kFailed;
    else
        value = voice_->busy() || soundMixer().voicePlaying() ? kSpeaking : kIdle;
    return true;
}

bool JapaneseSpeechEngine::showVoiceDialog(QWidget* owner, const std::string& title)
{
    bool sampled = false;
    VoiceDialog dialog(owner, QString::fromStdString(title), params_, EspeakVoice::variants(),
                       [this, &sampled](const VoiceParams& p) {
                           sampled = true;
                           speakWith(VoiceDialog::kSample, p);
                       });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The sample ends with the dialog; an announcement it did not cut off speaks on.
    if (sampled)
        stop();
    // On Cancel params_ is untouched, as samples are spoken with the dialog's values and never
    // stored here.
    if (accepted) {
        params_ = dialog.params().clamped();
        // The values hold for this run even when the file cannot be written.
        saveVoiceParams(settingsFile_, params_);
    }
    // True for Cancel as well: the result does not tell whether the values changed.
    return true;
}

std::string_view JapaneseSpeechEngine::spokenPart(std::string_view text) { return utf8Prefix(text, kMaxSpokenChars); }

std::vector<Reading> JapaneseSpeechEngine::userReadingsOf(const std::string& path)
{
    // Without the file's bytes the list is empty, so loadUserReadings() clears the earlier
    // readings.
    const std::optional<std::string> bytes = readOrdinaryFile(path, kMaxReadingFileBytes);
    return bytes ? parseUserReadings(*bytes) : std::vector<Reading>{};
}

void JapaneseSpeechEngine::loadUserReadings(const std::string& path) { reader_->setUserReadings(userReadingsOf(path)); }

void installJapaneseSpeech(const std::string& settingsFile)
{
    // The path is captured by value because the maker outlives this call; each call of the maker
    // builds a separate engine.
    services().speech = [settingsFile]() -> std::unique_ptr<SpeechEngine> {
        JapaneseSpeechOptions options;
        options.settingsFile = settingsFile;
        return JapaneseSpeechEngine::create(options);
    };
}

} // namespace platform
