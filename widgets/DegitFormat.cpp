/*
 * Turns a digit control's value into the characters its cells light. The value passes through zero
 * handling, zero fill, shift spaces and a final cut from the left, each working on the previous
 * result. The remaining functions keep no state: they bound property values or look up cell sizes,
 * faces and rendering.
 */
#include "widgets/DegitFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string numberText(double n)
{
    if (n == 0.0)
        return "0"; // no "-0"
    char buf[48];
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives "0.3"; from 1e15 on the
    // text takes exponent form.
    std::snprintf(buf, sizeof buf, "%.15g", n);
    return buf;
}

std::string DegitValue::toText() const { return isText_ ? text_ : numberText(number_); }

bool readsAsNumber(const std::string& text, double* out)
{
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos)
        return false;
    size_t e = text.find_last_not_of(' ') + 1;
    size_t i = b;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    size_t digits = 0;
    while (i < e && text[i] >= '0' && text[i] <= '9') { ++i; ++digits; }
    if (i < e && text[i] == '.') {
        ++i;
        while (i < e && text[i] >= '0' && text[i] <= '9') { ++i; ++digits; }
    }
    // "5." and ".5" pass, while "." has no digit and "1e3" stops the scan early. This keeps out
    // exponent and hexadecimal forms that strtod would accept; on failure *out is left untouched.
    if (digits == 0 || i != e)
        return false;
    if (out)
        *out = std::strtod(text.c_str() + b, nullptr);
    return true;
}

namespace {

bool isNumber(const DegitValue& v, double n) { return !v.isText() && v.number() == n; }
bool isEmptyText(const DegitValue& v) { return v.isText() && v.text().empty(); }

// The value as text, filled with leading zeros to `digits` digits, the sign in front.
std::string zeroFilled(double n, int digits)
{
    const double r = std::round(n); // halves away from zero
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(r));
    std::string body = buf;
    if (static_cast<int>(body.size()) < digits)
        body.insert(0, static_cast<size_t>(digits) - body.size(), '0');
    // The sign is not counted in the width: -5 filled to 3 digits is "-005". A value such as -0.4
    // rounds to negative zero, which is not below 0, and so gets no sign.
    return (r < 0 ? "-" : "") + body;
}

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

// Only one rule applies per call: in mode 2, -1 becomes 0 and is not then blanked as a 0 would be.
// The text "0" is not a number here and passes unchanged.
DegitValue applyZeroMode(const DegitValue& v, int zeroMode)
{
    switch (zeroMode) {
    case 0:
        if (isNumber(v, 0) || isEmptyText(v))
            return DegitValue(std::string());
        break;
    case 1:
        if (isNumber(v, 0) || isEmptyText(v))
            return DegitValue(0);
        break;
    case 2:
        if (isNumber(v, -1))
            return DegitValue(0);
        if (isNumber(v, 0))
            return DegitValue(std::string());
        break;
    case 3:
        if (isNumber(v, -1) || isNumber(v, 0) || isEmptyText(v))
            return DegitValue(0);
        break;
    default:
        break;
    }
    return v;
}

std::string lastChars(const std::string& utf8, int n)
{
    if (n <= 0)
        return {};
    size_t pos = utf8.size();
    int count = 0;
    while (pos > 0 && count < n) {
        --pos;
        // Steps back over continuation bytes to the lead byte, so a three-byte kana counts as one
        // character and is never split.
        while (pos > 0 && isUtf8Continuation(utf8[pos]))
            --pos;
        ++count;
    }
    return utf8.substr(pos);
}

// For 7 with fill 3, shift 1 and four cells the result is "007 "; with three cells it is "07 ",
// since the cut drops characters from the left.
std::string degitCellText(const DegitValue& value, int zeroMode, int fillZero, int shift, int keta)
{
    const DegitValue v = applyZeroMode(value, zeroMode);
    std::string text = v.toText();
    if (fillZero > 0) {
        // Text that does not read as a number skips the fill, so a zero blanked by the zero mode
        // stays blank instead of turning into "000".
        double n = v.number();
        if (!v.isText() || readsAsNumber(v.text(), &n))
            text = zeroFilled(n, std::min(fillZero, 32767));
    }
    // Shift spaces beyond the cell count would be cut anyway.
    if (shift > 0)
        text.append(static_cast<size_t>(std::min(shift, std::max(keta, 0))), ' ');
    return lastChars(text, keta);
}

// Negative values pass through; degitCellText treats them as no fill.
int16_t limitFillZero(int16_t value, int16_t keta) { return std::min(value, keta); }

int16_t limitZeroMode(int16_t value) { return value < 4 ? value : int16_t{0}; }

int16_t limitShift(int16_t value, int16_t keta)
{
    if (value < 0)
        return 0;
    // Leaves at least one cell for the value: with four cells the shift is at most 3.
    const int16_t top = keta >= 1 ? static_cast<int16_t>(keta - 1) : int16_t{0};
    return std::min(value, top);
}

int16_t limitKeta(int16_t value) { return value <= 0 || value > 15 ? int16_t{4} : value; }

int16_t limitDegitSize(int16_t value) { return value >= 1 && value <= 3 ? value : int16_t{0}; }

DegitCell degitCell(int degitSize)
{
    switch (degitSize) {
    case 1: return {17, 26, 24};
    case 2: return {19, 29, 27};
    case 3: return {11, 15, 14};
    default: return {13, 20, 18};
    }
}

const char* degitFaceName(int degitStyle)
{
    switch (degitStyle) {
    case 1: return "Q_DegitB";
    case 2: return "Q_DegitC";
    default: return "Q_DegitA";
    }
}

DegitRendering degitRenderingFor(uint32_t platformId, uint32_t majorVersion)
{
    // The version test also catches Windows NT 4.0, whose platform id is 2.
    if (platformId == 1 || majorVersion == 4)
        return {1, false};
    return {0, true};
}
