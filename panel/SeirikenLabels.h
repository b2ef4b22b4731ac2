#pragma once
// The captioning rule of the ticket-number labels above the 30 fare digits: for a label style
// and the leading-zero option, what each label reads and which face label 1 takes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// Label 1's face: the labels' digit face, or the proportional Gothic of the word styles.
enum class LabelFace { Digits, PGothic };

struct SeirikenLabels {
    LabelFace label1Face = LabelFace::Digits;
    /// New captions by label number 1 to 30 (index 0 unused); no value leaves a caption as it is.
    std::array<std::optional<std::string>, 31> captions{};
};

/// A number (0 or more) as a label shows it: decimal, at least two digits when zero is set, in
/// full-width figures (7 gives "７", or "０７" with zero).
std::string labelNumber(int number, bool zero);

/// The captions and label 1's face of a style; zero non-zero asks for leading zeros. A style
/// outside 0 to 11 changes label 1 only (below 0 its face; above 11 its face and an empty caption).
SeirikenLabels seirikenLabels(int16_t style, int16_t zero);

/// The text of the box that reports an error of the label captioning.
std::string seirikenErrorText(int number, const std::string& description);
