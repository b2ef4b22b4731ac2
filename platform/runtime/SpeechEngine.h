#pragma once
// The speech engine behind the announcement tape: it speaks a text, stops, reports its state
// and shows its own voice dialog. Every call returns at once (the dialog aside) and reports
// failure by its result; none ever ends the program.
#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace platform {

class SpeechEngine {
public:
    /// The state query's answer for an engine that can no longer speak.
    static constexpr int32_t kFailed = -1;
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kSpeaking = 2;

    virtual ~SpeechEngine() = default;
    /// Starts speaking the text; what was being spoken ends first. False when it cannot.
    virtual bool speak(const std::string& text) = 0;
    /// Cuts the voice off.
    virtual bool stop() = 0;
    /// The engine's state: kSpeaking, kIdle, or kFailed when it is broken.
    virtual bool state(int32_t& value) = 0;
    /// The engine's voice dialog, modal on owner, with the title given.
    virtual bool showVoiceDialog(QWidget* owner, const std::string& title) = 0;
    /// Reads the user's reading file, replacing the readings read before; a missing or
    /// unreadable file leaves none.
    virtual void loadUserReadings(const std::string& path) = 0;
};

/// A new engine made by platform::services().speech; nullptr when there is none or it cannot
/// start.
std::unique_ptr<SpeechEngine> createSpeechEngine();

} // namespace platform
