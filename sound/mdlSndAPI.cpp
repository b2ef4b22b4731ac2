#include "sound/mdlSndAPI.h"

#include "platform/files/ExePath.h"
#include "platform/files/FileLookup.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/SoundMixer.h"
#include "sound/SoundRules.h"

#include <thread>

namespace mdlSndAPI {
namespace {

std::string aliasOf(const std::string& channel) { return channelAlias(platform::exeBaseName(), channel); }

} // namespace

void PlaySoundFile(const std::string& path, const std::string& channel, bool wait, int16_t pause)
{
    // A missing file leaves the channel alone: a sound still playing there plays on.
    if (!platform::findsOrdinaryFile(path))
        return;
    const std::string alias = aliasOf(channel);
    platform::SoundMixer& mixer = platform::soundMixer();
    mixer.close(alias);
    const auto kind = soundKindFor(soundExtension(path));
    if (!kind)
        return;
    if (!mixer.open(alias, path, *kind))
        return;
    if (wait) {
        mixer.play(alias, true);
        if (pause > 0)
            platform::waitService().sleep(pause);
    } else {
        mixer.stop(alias);
        mixer.play(alias, false);
        // Gives up the rest of the time slice so that the sound starts promptly.
        std::this_thread::yield();
    }
}

void CloseAllSounds()
{
    platform::SoundMixer& mixer = platform::soundMixer();
    for (const char* suffix : {"S1", "S2", "S3", "S4"})
        mixer.close(aliasOf(suffix));
}

bool Sounding(const std::string& channel) { return platform::soundMixer().isPlaying(aliasOf(channel)); }

} // namespace mdlSndAPI
