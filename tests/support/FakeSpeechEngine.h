#pragma once
// A speech engine double: every call is written as a line ("speech speak 次は…", "speech stop")
// into the log it is given (a mixer double's calls, so sounds and speech read in one order),
// and it answers as the script says. FakeSpeech installs its maker for its own lifetime.
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/SpeechEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct SpeechScript {
    std::vector<std::string>* log = nullptr;
    bool starts = true; ///< whether an engine can be made at all
    bool speakSucceeds = true;
    int32_t state = platform::SpeechEngine::kSpeaking;
};

class FakeSpeechEngine : public platform::SpeechEngine {
public:
    explicit FakeSpeechEngine(std::shared_ptr<SpeechScript> script) : script_(std::move(script)) {}
    bool speak(const std::string& text) override
    {
        write("speech speak " + text);
        return script_->speakSucceeds;
    }
    bool stop() override
    {
        write("speech stop");
        return true;
    }
    bool state(int32_t& value) override
    {
        write("speech state");
        value = script_->state;
        return true;
    }
    bool showVoiceDialog(QWidget* owner, const std::string& title) override
    {
        write(std::string("speech dialog ") + (owner ? "on its owner " : "without owner ") + title);
        return true;
    }
    void loadUserReadings(const std::string& path) override { write("speech readings " + path); }

private:
    void write(const std::string& line)
    {
        if (script_->log)
            script_->log->push_back(line);
    }
    std::shared_ptr<SpeechScript> script_;
};

class FakeSpeech {
public:
    explicit FakeSpeech(std::vector<std::string>& log) { script->log = &log; }
    std::shared_ptr<SpeechScript> script = std::make_shared<SpeechScript>();

private:
    platform::Override<std::function<std::unique_ptr<platform::SpeechEngine>()>> installed_{
        platform::services().speech, [s = script]() -> std::unique_ptr<platform::SpeechEngine> {
            if (!s->starts)
                return nullptr;
            return std::make_unique<FakeSpeechEngine>(s);
        }};
};

} // namespace testing_support
