#pragma once
// A sound mixer double that records every call as a line of text ("open TVN-30S2 /a.wav wave",
// "play TVN-30S2 wait") and opens files as told; installed for the lifetime of the object.
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/SoundMixer.h"

#include <set>
#include <string>
#include <vector>

namespace testing_support {

class FakeSoundMixer : public platform::SoundMixer {
public:
    bool open(const std::string& alias, const std::string& path, platform::SoundKind kind) override
    {
        static const char* const kinds[] = {"wave", "mpeg", "sequencer"};
        calls.push_back("open " + alias + " " + path + " " + kinds[static_cast<int>(kind)]);
        const bool ok = openSucceeds && !open_.count(alias);
        if (ok)
            open_.insert(alias);
        return ok;
    }
    void play(const std::string& alias, bool wait) override
    {
        calls.push_back("play " + alias + (wait ? " wait" : ""));
    }
    void stop(const std::string& alias) override { calls.push_back("stop " + alias); }
    void close(const std::string& alias) override
    {
        calls.push_back("close " + alias);
        open_.erase(alias);
    }
    bool isPlaying(const std::string& alias) const override { return open_.count(alias) > 0; }

    /// Every call so far, in order.
    std::vector<std::string> calls;
    /// What open answers for an alias that is not open.
    bool openSucceeds = true;

private:
    std::set<std::string> open_;
    platform::Override<platform::SoundMixer*> installed_{platform::services().mixer, this};
};

} // namespace testing_support
