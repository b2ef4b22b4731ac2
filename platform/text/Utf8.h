#pragma once
// Reading UTF-8 strictly: shortest forms only, no surrogates, nothing above U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// The code point of the UTF-8 sequence at s[i] and its length in bytes; length 0 when the
/// bytes there are no well-formed sequence.
std::pair<char32_t, size_t> decodeUtf8At(std::string_view s, size_t i);

/// Whether all of `s` is well-formed UTF-8.
bool isUtf8(std::string_view s);

/// Appends the UTF-8 form of code point c.
void appendUtf8(std::string& out, char32_t c);

/// The start of s holding at most maxChars characters, never ending inside one; a byte that
/// begins no well-formed sequence counts as one character.
std::string_view utf8Prefix(std::string_view s, size_t maxChars);

/// `s` without the spaces and tabs around it, as hand-written files and tables have them.
std::string_view trimBlanks(std::string_view s);

} // namespace platform
