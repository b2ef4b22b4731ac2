#pragma once
// The announcement tape: the route's announcements, read from "<route>tp.csv" at route setting,
// stepped with their own buttons on the control panel and spoken by the speech engine, which
// this module creates at start and releases at shutdown. Speech failures are silent.
#include <cstdint>
#include <string>

class AppWindows;
class QWidget;

namespace mdlQ_Tape {

/// Whether the speech engine exists, so that the announcement buttons may be enabled.
bool SpeechAvailable();

/// Creates the engine and shows on the control panel's group whether speech is usable.
void InitSpeechEngine(AppWindows& app);
/// Drops the engine; the voice stops.
void ReleaseSpeechEngine();

/// Reads folder + route + "tp.csv" (folder empty or ending in a separator, the route without
/// leading zeros) and the user's readings in folder + "yomi.csv"; enables the group and its
/// buttons when speech is usable, disables the group when the file cannot be loaded.
void LoadTape(AppWindows& app, const std::string& folder, const std::string& route);

/// One step forward: the pre-announcement sound on "S3", then the entry is spoken.
void TapeNext(AppWindows& app);
/// One step back: the entry's own pre-announcement sound on "S2", then the entry is spoken.
void TapeBack(AppWindows& app);
/// Speaks entry k, cutting off what is still being spoken; false when an engine call failed.
bool SpeakEntry(int32_t k);
/// Cuts the voice off.
void StopSpeech();
/// Whether the engine is still speaking.
bool Speaking();
/// The engine's voice dialog on owner, titled "音声の調節".
void ShowVoiceDialog(QWidget* owner);

int32_t GetTapePos();
int32_t GetTapeCount();
/// Entry k's flags; 0 when k is outside 1..count.
int16_t GetLinkFlag(int32_t k);
int16_t GetSoundFlag(int32_t k);

/// True when a lookup of ordinary files finds the path (not empty, a folder or a hidden file).
bool FileExists(const std::string& path);

/// The speech engine's own settings file, "<exe name>-voice.ini" beside the settings file;
/// empty when the settings file has no place either.
std::string VoiceSettingsFile();

} // namespace mdlQ_Tape
