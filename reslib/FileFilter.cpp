/*
 * Takes the chooser's filter apart and matches names against it. parseFileFilter yields the pairs
 * and splitPatterns cuts a pair's pattern at the semicolons; a piece can then be rewritten by
 * caseInsensitivePattern for a matcher that minds case, while matchesFilterPattern does its own
 * splitting and folds case itself. Only ASCII letters are folded, so the bytes of other UTF-8
 * characters pass unchanged.
 */
#include "reslib/FileFilter.h"

namespace reslib {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Iterative wildcard match with one backtrack point, linear in practice.
bool wildcardMatch(std::string_view name, std::string_view pat)
{
    // n and p walk the name and the pattern; starP is the last star seen and starN the position in
    // the name up to which that star has matched so far.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || lowerAscii(pat[p]) == lowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pat.size() && pat[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch after a star, the star takes one more character and the rest is tried
            // again. For "a.b.bmp" against "*.bmp" the star first takes "a", fails at the second
            // dot, and ends up with "a.b".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which also match
    // nothing.
    while (p < pat.size() && pat[p] == '*')
        ++p;
    return p == pat.size();
}

} // namespace

std::vector<FileFilterPair> parseFileFilter(std::string_view filter)
{
    std::vector<FileFilterPair> pairs;
    std::vector<std::string_view> texts;
    size_t pos = 0;
    while (pos < filter.size()) {
        const size_t end = filter.find('\0', pos);
        // The last text may lack its NUL: substr then runs to the end of the data.
        const std::string_view text = filter.substr(pos, end == std::string_view::npos ? end : end - pos);
        if (text.empty())
            break;
        texts.push_back(text);
        if (end == std::string_view::npos)
            break;
        pos = end + 1;
    }
    for (size_t i = 0; i + 1 < texts.size(); i += 2)
        pairs.push_back({std::string(texts[i]), std::string(texts[i + 1])});
    return pairs;
}

std::vector<std::string> splitPatterns(std::string_view pattern)
{
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos <= pattern.size()) {
        const size_t end = pattern.find(';', pos);
        const std::string_view one =
            trim(pattern.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (!one.empty())
            out.emplace_back(one);
        if (end == std::string_view::npos)
            break;
        pos = end + 1;
    }
    return out;
}

std::string caseInsensitivePattern(std::string_view pattern)
{
    std::string out;
    out.reserve(pattern.size() * 2);
    for (const char c : pattern) {
        if (isAsciiLetter(c)) {
            out += '[';
            out += lowerAscii(c);
            out += upperAscii(c);
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

bool matchesFilterPattern(std::string_view fileName, std::string_view pattern)
{
    for (const std::string& one : splitPatterns(pattern))
        if (wildcardMatch(fileName, one))
            return true;
    return false;
}

} // namespace reslib
