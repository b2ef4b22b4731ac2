#include "platform/runtime/SoundMixer.h"

#include "platform/runtime/Services.h"

namespace platform {
namespace {

// Stands in until the program installs the real mixer, and in tests that play nothing.
class SilentMixer final : public SoundMixer {
public:
    bool open(const std::string&, const std::string&, SoundKind) override { return false; }
    void play(const std::string&, bool) override {}
    void stop(const std::string&) override {}
    void close(const std::string&) override {}
    bool isPlaying(const std::string&) const override { return false; }
};

SilentMixer& silent()
{
    static SilentMixer s;
    return s;
}

} // namespace

SoundMixer& soundMixer()
{
    SoundMixer* m = services().mixer;
    return m ? *m : silent();
}

} // namespace platform
