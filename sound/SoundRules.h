#pragma once
// How the sound player names its channels and tells the kind of a sound file from its name.
#include "platform/runtime/SoundMixer.h"

#include <optional>
#include <string>
#include <string_view>

/// The channel's alias: the executable's base name immediately followed by the suffix ("S1".."S4"),
/// e.g. "TVN-30S2". It names the channel wherever the player reports on it.
std::string channelAlias(std::string_view exeBaseName, std::string_view suffix);

/// The extension as the player tests it: the path's last three characters, upper-cased (ASCII
/// letters), then trimmed of spaces. "a.Wav" gives "WAV", "a.midi" gives "IDI", "x.mp " gives "MP".
std::string soundExtension(std::string_view path);

/// The decoder for an extension: "WAV", "MP3" or "MID"; nullopt for anything else.
std::optional<platform::SoundKind> soundKindFor(std::string_view extension);
