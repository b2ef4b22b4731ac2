#pragma once
// Full-width forms of the characters that Shift-JIS stores in one byte, so that a stop name
// becomes a row of two-byte characters, one LED cell each.
#include <string>
#include <string_view>

/// The text with every character that has a full-width form written in it: ASCII letters,
/// digits, signs and space, "¥" and "‾", and half-width katakana, whose voiced and semi-voiced
/// marks join the kana before them as NFKC joins them wherever Shift-JIS has the joined kana
/// (elsewhere they become "゛" and "゜"). Every other character, and bytes that are not UTF-8,
/// are kept as they are.
std::string toFullWidth(std::string_view utf8);
