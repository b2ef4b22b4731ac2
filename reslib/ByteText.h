#pragma once
// Byte-wise text helpers of the companion library: they count and cut a text by the bytes
// of its Shift-JIS form, in which a full-width character takes two bytes.
#include <cstdint>
#include <string>

namespace reslib {

/// Length in bytes of the text's Shift-JIS form.
int32_t LenB_ASCII(const std::string& text);

/// `length` bytes from the 1-based byte position `start` of the text's Shift-JIS form,
/// fewer at the end and none beyond it, turned back into text.
std::string MidB_ASCII(const std::string& text, int32_t start, int32_t length);

} // namespace reslib
