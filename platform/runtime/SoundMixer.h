#pragma once
// The sound player behind the four sound channels: a channel is named (by the caller's alias),
// holds one decoded file, and plays it from its start while the others play on.
#include "platform/runtime/PcmStream.h"

#include <memory>
#include <string>

namespace platform {

/// How a file is decoded, as the caller chose it from the file's name.
enum class SoundKind { Wave, Mpeg, Sequencer };

class SoundMixer {
public:
    virtual ~SoundMixer() = default;
    /// Decodes the file onto a free channel named alias; false (and nothing opened) when the file
    /// cannot be played, the alias is already open or no channel is free.
    virtual bool open(const std::string& alias, const std::string& path, SoundKind kind) = 0;
    /// Plays the channel from its start. With wait, returns when the sound has ended; the wait goes
    /// through the platform's WaitService, so windows keep painting and input waits.
    virtual void play(const std::string& alias, bool wait) = 0;
    /// Stops the channel where it is; it stays open.
    virtual void stop(const std::string& alias) = 0;
    /// Stops the channel and releases it; an alias that is not open is ignored.
    virtual void close(const std::string& alias) = 0;
    /// Whether the channel is open and its sound has not yet reached its end.
    virtual bool isPlaying(const std::string& alias) const = 0;

    /// Plays a stream on the voice output, which is apart from the four channels; the stream
    /// playing there before ends at once. A stream is let go on the thread that ended it, never on
    /// the audio thread. The base mixer drops it unheard.
    virtual void playVoice(std::shared_ptr<PcmStream> stream) { (void)stream; }
    /// Ends the voice output's stream within one device buffer.
    virtual void stopVoice() {}
    /// Whether a voice stream is playing and has not finished.
    virtual bool voicePlaying() const { return false; }
};

/// The mixer in force: platform::services().mixer, else a silent one that opens nothing.
SoundMixer& soundMixer();

} // namespace platform
