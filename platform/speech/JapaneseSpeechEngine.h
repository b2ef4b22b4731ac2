#pragma once
// This platform's speech engine: readings by the kana reader, the voice by the synthesiser on
// its worker thread, the sound on the mixer's voice output.
#include "platform/speech/EspeakVoice.h"
#include "platform/reading/KanaReader.h"
#include "platform/runtime/SpeechEngine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JapaneseSpeechOptions {
    std::string dictionary = KanaReader::kDefaultDictionary;
    std::string voice = "ja";
    /// The voice's own settings file; empty: none, the voice keeps its defaults.
    std::string settingsFile;
};

class JapaneseSpeechEngine final : public SpeechEngine {
public:
    /// The largest reading file read.
    static constexpr std::size_t kMaxReadingFileBytes = std::size_t{1} << 20;
    /// The most of a text that is spoken, in characters (nearly three minutes of speech); an
    /// announcement is a sentence or two.
    static constexpr std::size_t kMaxSpokenChars = 1000;

    /// nullptr when the analyser's or the synthesiser's library or the dictionary is missing.
    /// Both are loaded by the first announcement, on the voice's worker; one that cannot be
    /// loaded then, or a voice the synthesiser does not have, leaves the engine kFailed.
    static std::unique_ptr<JapaneseSpeechEngine> create(const JapaneseSpeechOptions& options = {});
    ~JapaneseSpeechEngine() override;

    /// Returns at once: the reading and the synthesis run on the voice's worker.
    bool speak(const std::string& text) override;
    bool stop() override;
    bool state(int32_t& value) override;
    bool showVoiceDialog(QWidget* owner, const std::string& title) override;
    void loadUserReadings(const std::string& path) override;

    /// The part of a text that is spoken.
    static std::string_view spokenPart(std::string_view text);
    /// The readings of a user's reading file; none when it cannot be read.
    static std::vector<Reading> userReadingsOf(const std::string& path);

    /// The kana the voice would be given for the text.
    std::string reading(const std::string& text) const { return reader_->read(std::string(spokenPart(text))); }
    const VoiceParams& voiceParams() const { return params_; }

private:
    JapaneseSpeechEngine(std::unique_ptr<KanaReader> reader, std::unique_ptr<EspeakVoice> voice,
                         std::string settingsFile);
    bool speakWith(const std::string& text, const VoiceParams& params);

    std::unique_ptr<KanaReader> reader_;
    std::unique_ptr<EspeakVoice> voice_;
    std::string settingsFile_;
    VoiceParams params_;
};

/// Makes JapaneseSpeechEngine::create() the engine's maker (platform::services().speech), with
/// the voice's settings in settingsFile.
void installJapaneseSpeech(const std::string& settingsFile);

} // namespace platform
