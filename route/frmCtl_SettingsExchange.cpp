// The control panel's state to and from its settings record.
#include "route/frmCtl.h"

#include "platform/AppError.h"
#include "platform/Placement.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

using platform::AppError;
namespace err = platform::err;

namespace {

int16_t to16(int32_t v)
{
    if (v < -32768 || v > 32767)
        throw AppError(err::Overflow);
    return static_cast<int16_t>(v);
}

// A value the slider cannot hold is refused, as a control refuses an invalid property.
void setSlider(QScrollBar* s, int16_t v)
{
    if (v < s->minimum() || v > s->maximum())
        throw AppError(err::InvalidProperty);
    s->setValue(v);
}

// A check box holds 0 or 1 (2 would be its grey state, which these never use).
void setChecked(QAbstractButton* b, int16_t v)
{
    if (v < 0 || v > 2)
        throw AppError(err::InvalidProperty);
    b->setChecked(v != 0);
}

} // namespace

CtrlDataInfo frmCtl::GetCtrlDataInfo() const
{
    CtrlDataInfo c;
    c.BackPanel = BackPanel;
    c.ScrollSpeed = HScroll1[0]->value();
    c.ScrollStartWait = HScroll1[1]->value();
    c.LateNight = Check2->isChecked() ? 1 : 0;
    c.PreviewOpen = Check4->isChecked() ? 1 : 0;
    c.Left = pixelsToTwips(x());
    c.Top = pixelsToTwips(y());
    return c;
}

void frmCtl::SetCtrlDataInfo(const CtrlDataInfo& c)
{
    platform::cancelPlacement(this); // a stored position replaces the start-up placement
    move(twipsToPixels(c.Left), y());
    move(x(), twipsToPixels(c.Top));
    setSlider(HScroll1[0], to16(c.ScrollSpeed));
    setSlider(HScroll1[1], to16(c.ScrollStartWait));
    BackPanel = c.BackPanel;
    setChecked(Check4, c.PreviewOpen);
    setChecked(Check2, c.LateNight);
    Frame1_DblClick(BackPanel);
}
