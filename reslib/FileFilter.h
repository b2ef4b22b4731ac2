#pragma once
// The file chooser's filter: pairs of description and pattern, each text ended by a NUL and
// the list by one more NUL, as the callers hand it over.
#include <string>
#include <string_view>
#include <vector>

namespace reslib {

struct FileFilterPair {
    std::string description;
    std::string pattern; ///< one or more patterns separated by ";", e.g. "*.bmp" or "*.jpg;*.jpeg"
    bool operator==(const FileFilterPair&) const = default;
};

/// Splits the NUL-separated filter into its pairs. The list ends at an empty text or at the end
/// of the data; a description left without a pattern is dropped.
std::vector<FileFilterPair> parseFileFilter(std::string_view filter);

/// The patterns of one pair as separate wildcard patterns, blanks trimmed, empties dropped.
std::vector<std::string> splitPatterns(std::string_view pattern);

/// A wildcard pattern that matches whatever the case of its letters: "*.4SP" gives "*.4[sS][pP]".
/// File extensions on this platform come in either case.
std::string caseInsensitivePattern(std::string_view pattern);

/// Whether a file name matches one of the ";"-separated wildcard patterns ("*" and "?"),
/// ignoring the case of ASCII letters.
bool matchesFilterPattern(std::string_view fileName, std::string_view pattern);

} // namespace reslib
