/*
 * Decodes, checks, writes and cuts UTF-8, keeping no state between calls. decodeUtf8At alone
 * decides what is well formed: isUtf8 and utf8Prefix step by the length it returns, the first
 * failing on 0 and the second counting one character of one byte. trimBlanks can compare plain
 * bytes because a space or tab byte never occurs inside a multi-byte character.
 */
#include "platform/text/Utf8.h"

namespace platform {

std::pair<char32_t, size_t> decodeUtf8At(std::string_view s, size_t i)
{
    // Needs i < s.size(); only the bytes after the first are checked against the end.
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    char32_t c = 0;
    if (b < 0x80)
        return {b, 1};
    // 0xC0 and 0xC1 could only begin overlong forms, so two-byte sequences need no overlong test
    // later.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        c = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        c = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        c = b & 0x07u;
    } else {
        return {0, 0};
    }
    if (i + n > s.size())
        return {0, 0};
    for (size_t j = 1; j < n; ++j) {
        const auto t = static_cast<unsigned char>(s[i + j]);
        if ((t & 0xC0) != 0x80)
            return {0, 0};
        // Each trailing byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042, あ.
        c = (c << 6) | (t & 0x3Fu);
    }
    const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return {0, 0};
    return {c, n};
}

// Writes c as given, without a check, so the caller must pass a valid code point.
void appendUtf8(std::string& out, char32_t c)
{
    auto byte = [&out](char32_t v) { out += static_cast<char>(static_cast<unsigned char>(v)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

std::string_view utf8Prefix(std::string_view s, size_t maxChars)
{
    size_t i = 0;
    for (size_t chars = 0; i < s.size() && chars < maxChars; ++chars) {
        const size_t n = decodeUtf8At(s, i).second;
        i += n == 0 ? 1 : n;
    }
    return s.substr(0, i);
}

bool isUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const size_t n = decodeUtf8At(s, i).second;
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace platform
