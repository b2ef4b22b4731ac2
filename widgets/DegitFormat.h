#pragma once
// What a segment digit control shows: its value, the zero handling, zero fill and shift,
// the cut to the cell count, the setters' limits and the size and face tables.
#include <cstdint>
#include <string>

/// A digit control's value: a number or a text, kept exactly as it was set.
class DegitValue {
public:
    DegitValue() = default;
    DegitValue(double number) : number_(number) {}
    DegitValue(int number) : number_(number) {}
    DegitValue(std::string text) : isText_(true), text_(std::move(text)) {}
    DegitValue(const char* text) : isText_(true), text_(text) {}

    bool isText() const { return isText_; }
    /// The number held (0 for a text).
    double number() const { return number_; }
    /// The text held (empty for a number).
    const std::string& text() const { return text_; }
    /// The text of the value: a text as it is, a number in its shortest decimal form.
    std::string toText() const;

    bool operator==(const DegitValue& o) const = default;

private:
    bool isText_ = false;
    double number_ = 0;
    std::string text_;
};

/// The text of a number: shortest decimal form, no leading space ("9", "-1", "2.5").
std::string numberText(double n);

/// Whether a text reads as a decimal number (surrounding spaces allowed; "" and " " do not).
bool readsAsNumber(const std::string& text, double* out = nullptr);

/// The value after the zero handling of `zeroMode` (modes 0 to 3; any other changes nothing).
DegitValue applyZeroMode(const DegitValue& v, int zeroMode);

/// The characters the control lights: zero handling, zero fill, shift spaces, then the last
/// `keta` characters (all of them when fewer).
std::string degitCellText(const DegitValue& v, int zeroMode, int fillZero, int shift, int keta);

/// The last `n` characters (not bytes) of a UTF-8 text.
std::string lastChars(const std::string& utf8, int n);

// The setters' limits.
/// `FillZero`: the smaller of the new value and `keta`.
int16_t limitFillZero(int16_t value, int16_t keta);
/// `ZeroMode`: below 4 as given (negatives too), else 0.
int16_t limitZeroMode(int16_t value);
/// `Shift`: 0 .. keta - 1 (0 when keta is below 1).
int16_t limitShift(int16_t value, int16_t keta);
/// `Keta`: 1 .. 15, anything else 4.
int16_t limitKeta(int16_t value);
/// `DegitSize`: 1, 2 or 3, anything else 0.
int16_t limitDegitSize(int16_t value);

/// One cell of a size class, in pixels at 96 dots per inch, and its type size in points.
struct DegitCell {
    int width;
    int height;
    int points;
};

/// The cell of `DegitSize` (any value but 1, 2, 3 gives class 0).
DegitCell degitCell(int degitSize);

/// The face of `DegitStyle`: "Q_DegitB" for 1, "Q_DegitC" for 2, "Q_DegitA" otherwise.
const char* degitFaceName(int degitStyle);

/// How the digits are drawn on a platform: extra pixels per character and bold type.
struct DegitRendering {
    int charExtra;
    bool bold;
};

/// The Windows 95 family (platform id 1) or major version 4: 1 extra pixel, regular type;
/// any later platform: no extra pixel, bold type.
DegitRendering degitRenderingFor(uint32_t platformId, uint32_t majorVersion);
