#pragma once
// The one place where text crosses between UTF-8 (inside the program) and code page 932
// (files, byte-wise helpers, glyph codes).
#include <string>
#include <string_view>

namespace platform {

/// UTF-8 to code page 932 bytes; a character with no CP932 form becomes '?', as Windows does.
std::string toShiftJis(std::string_view utf8);

/// Code page 932 bytes to UTF-8; bytes that form no character become U+FFFD.
std::string fromShiftJis(std::string_view sjis);

/// The text of a file a user may have written in either encoding: UTF-8 when its bytes are
/// UTF-8 (a leading byte-order mark dropped), otherwise code page 932.
std::string textOfUserFile(std::string_view bytes);

} // namespace platform
