/*
 * Passes control values in and out as plain integers. The setters that check a range throw before
 * they touch the widget, so a refused value leaves it unchanged.
 */
#include "platform/qt/ControlValues.h"

#include "platform/runtime/AppError.h"
#include "platform/qt/Controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>

namespace platform {

int16_t checkState(const QAbstractButton* b) { return b->isChecked() ? 1 : 0; }

void setCheckState(QAbstractButton* b, int16_t v)
{
    if (v < 0 || v > 2)
        throw AppError(err::InvalidProperty);
    // A value of 2 also just checks the button, so checkState then gives 1.
    b->setChecked(v != 0);
}

int16_t optionFlag(const QAbstractButton* b) { return b->isChecked() ? -1 : 0; }

void setOptionFlag(QAbstractButton* b, int16_t v)
{
    // Zero is ignored: it does not clear a button that is set.
    if (v != 0)
        b->setChecked(true);
}

int16_t listIndex(const QComboBox* list) { return static_cast<int16_t>(list->currentIndex()); }

void setListIndex(QComboBox* list, int16_t v)
{
    if (v < -1 || v >= list->count())
        throw AppError(err::InvalidProperty);
    list->setCurrentIndex(v);
}

void setSliderValue(QAbstractSlider* slider, int32_t v)
{
    // setValue would silently clamp to the range, so a value outside it has to be caught first.
    if (v < slider->minimum() || v > slider->maximum())
        throw AppError(err::InvalidProperty);
    slider->setValue(v);
}

void setColourValue(ColourButton* b, uint32_t colour)
{
    if (colour > 0x00FFFFFF)
        throw AppError(err::InvalidProperty);
    b->setColour(colour);
}

} // namespace platform
