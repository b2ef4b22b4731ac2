#pragma once
// The sound player: sound files on the four channels "S1" to "S4". Every failure is silent: the
// caller goes on as if the sound had played.
#include <cstdint>
#include <string>

namespace mdlSndAPI {

/// Plays the file on the channel ("S1".."S4") from its start: an empty or missing path leaves the
/// channel as it is; otherwise the channel's previous sound is closed first, and a file that is
/// not .wav/.mp3/.mid or cannot be decoded plays nothing. With wait the call returns when the
/// sound has ended (windows keep painting meanwhile) and then waits pause milliseconds more.
void PlaySoundFile(const std::string& path, const std::string& channel, bool wait, int16_t pause);

/// Whether the channel's sound is still playing.
bool Sounding(const std::string& channel);

/// Closes the four channels, "S1" to "S4" in that order; called once at shutdown.
void CloseAllSounds();

} // namespace mdlSndAPI
