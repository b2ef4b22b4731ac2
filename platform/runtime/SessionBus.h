#pragma once
// Where the message-bus library looks for the user's session bus.
#include <string>

namespace platform {

/// The session bus address to use when none is set: the standard socket in the user's runtime
/// folder (runtimeDir, else /run/user/<uid>), escaped as bus addresses are.
std::string sessionBusFallback(const std::string& runtimeDir, unsigned uid);

/// Without a session bus address the message-bus library starts a bus of its own by forking
/// the process, and a fork of a process with threads can stop in the child for good, leaving
/// whoever waits on it (the audio device's opening, and with it the shut-down) waiting too.
/// Points the library at the standard place instead, where connecting simply fails when no bus
/// runs. Call before any thread starts.
void useStandardSessionBus();

} // namespace platform
