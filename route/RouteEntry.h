#pragma once
// The rules that turn what the driver entered on the lists or the keypad into a route
// number, a start section and a fare file name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The selected digits of a row of digit lists joined in order; a list with no selection
/// adds nothing.
std::string joinListDigits(const std::vector<std::optional<int>>& selections);

/// The start section for a section text: its value (empty counts 0), 0 becoming 1 and any
/// value of 301 or more becoming 300.
int16_t startSectionFromText(const std::string& sectionText);

/// The fare file's base name: the route's value in decimal without leading zeros ("0" for
/// an empty route).
std::string routeFileName(const std::string& routeText);

/// The folder with a trailing separator, unless it is empty or already ends with one.
std::string withTrailingSeparator(const std::string& folder);

/// A keypad field after a digit key: unchanged when it already holds `limit` characters.
std::string keypadAppend(const std::string& field, int digit, int limit);
