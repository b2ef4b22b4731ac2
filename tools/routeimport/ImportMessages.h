#pragma once
// The feed import's remarks, refusals and errors in the window's language. The import gives
// them in the command line's words; the ones a user meets most are said again in Japanese
// here, and any other is shown as the import wrote it.
#include <string>

namespace routeimport {

/// The text in Japanese where it is one the window knows; else the text as it is.
std::string inJapanese(const std::string& text);

} // namespace routeimport
