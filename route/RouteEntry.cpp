/*
 * Turns list selections, key presses and typed text into the route text, the fare file's name and
 * the start section. Bad input is skipped, ignored or clamped here, not reported.
 */
#include "route/RouteEntry.h"

#include "route/Presentation.h"

namespace {

// The leading decimal value of a text of digits, as a wide number (the texts hold at most
// five digits).
long long leadingValue(const std::string& text)
{
    long long v = 0;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > 1'000'000'000LL) break;
    }
    return v;
}

} // namespace

std::string joinListDigits(const std::vector<std::optional<int>>& selections)
{
    std::string out;
    // Lists without a selection leave no gap: 1, none, 5 gives "15".
    for (const auto& s : selections)
        if (s && *s >= 0 && *s <= 9)
            out += static_cast<char>('0' + *s);
    return out;
}

int16_t startSectionFromText(const std::string& sectionText)
{
    const long long v = leadingValue(sectionText);
    if (v <= 0) return 1;
    // The result stays within 1 to 300: an empty text gives 1, "450" gives 300.
    if (v >= 301) return 300;
    return static_cast<int16_t>(v);
}

std::string routeFileName(const std::string& routeText)
{
    // Going through the number drops leading zeros, so "007" and "7" name the same file.
    return std::to_string(routeNumberValue(routeText));
}

std::string withTrailingSeparator(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + '/';
}

std::string keypadAppend(const std::string& field, int digit, int limit)
{
    if (static_cast<int>(field.size()) >= limit || digit < 0 || digit > 9)
        return field;
    return field + static_cast<char>('0' + digit);
}
