#pragma once
// The board's view choices, kept between runs in a small text file of their own beside the
// settings file, which keeps its fixed layout: lines "name=value", unknown names and bad values
// ignored, so that a file from another version or edited by hand loads what it can.
#include <array>
#include <string>
#include <string_view>

struct ViewChoices {
    int zoom = 1;                  // 1 to 4
    bool fullScreen = false;
    int autoRunIntervalSeconds = 10;
};

/// The intervals the board's menu offers, in seconds.
inline constexpr std::array<int, 6> kAutoRunIntervals{5, 10, 15, 20, 30, 60};

/// The choices a file's text holds; what it lacks or holds out of range keeps the default.
ViewChoices parseViewChoices(std::string_view text);
/// The file's text for the choices.
std::string formatViewChoices(const ViewChoices& choices);

/// "<exe name>-view.ini" beside the file the settings are saved to; empty when there is none.
std::string viewChoicesFile();
/// The choices in the file; the defaults when it is missing or unreadable.
ViewChoices loadViewChoices();
/// Writes the choices; false when the file cannot be written (the choices then last the run).
bool saveViewChoices(const ViewChoices& choices);
