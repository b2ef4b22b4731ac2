#pragma once
// The parts of the program that depend on the simulated board's model: the captioning of the
// ticket-number labels and the model's defaults that start-up sets.
#include <cstdint>

class AppWindows;
class Form1;

namespace mdlModelPanel {

/// Captions labels 1 to 30 of the board by the label style (the style list's index) and the
/// leading-zero option (non-zero = on); changes label 1's face. Colours and visibility stay.
/// An error shows its box and ends the captioning; labels captioned before keep their captions.
void SeirikenNumSet(Form1& board, int16_t style, int16_t zero);

/// Blanks the 30 fare digits.
void ResetAllDigits(Form1& board);

/// The model's panel defaults: labels on, their colour per backlight state, the built-in panel
/// for all three states. Creates the options dialog if it does not exist yet.
void ApplyPanelDefaults(AppWindows& app);

} // namespace mdlModelPanel
