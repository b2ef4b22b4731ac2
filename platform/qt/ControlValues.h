#pragma once
// Control values in the form the settings file stores them, and the stored values a control
// refuses (error 380), as a control refuses an invalid property value.
#include <cstdint>

class QAbstractButton;
class QAbstractSlider;
class QComboBox;

namespace platform {

class ColourButton;

/// A check box's state: 0 unchecked, 1 checked.
int16_t checkState(const QAbstractButton* b);
/// 0 unchecks, 1 checks (as does 2, the grey state); any other value is refused.
void setCheckState(QAbstractButton* b, int16_t v);

/// An option button's flag: -1 selected, 0 not.
int16_t optionFlag(const QAbstractButton* b);
/// A non-zero flag selects the button (its group deselects the others); 0 leaves the choice
/// to the group's other buttons, as a group always keeps one button selected.
void setOptionFlag(QAbstractButton* b, int16_t v);

/// A drop-down list's selected entry, -1 when none is.
int16_t listIndex(const QComboBox* list);
/// Selects entry v, or nothing for -1; any other value outside the list is refused.
void setListIndex(QComboBox* list, int16_t v);

/// Sets a slider; a value outside its range is refused.
void setSliderValue(QAbstractSlider* slider, int32_t v);

/// Sets a colour button's colour (0x00BBGGRR); a value above 0x00FFFFFF is refused.
void setColourValue(ColourButton* b, uint32_t colour);

} // namespace platform
