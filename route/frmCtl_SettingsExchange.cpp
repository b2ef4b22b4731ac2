// The control panel's state to and from its settings record.
#include "route/frmCtl.h"

#include "platform/runtime/AppError.h"
#include "platform/qt/ControlValues.h"
#include "platform/qt/Placement.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

using platform::AppError;
namespace err = platform::err;

namespace {

// Refuses what a 16-bit value cannot hold instead of wrapping it: 32767 passes, 32768 throws
// Overflow.
int16_t to16(int32_t v)
{
    if (v < -32768 || v > 32767)
        throw AppError(err::Overflow);
    return static_cast<int16_t>(v);
}

} // namespace

CtrlDataInfo frmCtl::GetCtrlDataInfo() const
{
    CtrlDataInfo c;
    c.BackPanel = BackPanel;
    c.ScrollSpeed = HScroll1[0]->value();
    c.ScrollStartWait = HScroll1[1]->value();
    c.LateNight = platform::checkState(Check2);
    c.PreviewOpen = platform::checkState(Check4);
    c.Left = edgeForFile(x(), readLeft_);
    c.Top = edgeForFile(y(), readTop_);
    return c;
}

void frmCtl::SetCtrlDataInfo(const CtrlDataInfo& c)
{
    // The stored position replaces the start-up placement: the frame goes where it was, framed
    // by the window manager or not, and stays on the screen.
    readLeft_ = c.Left;
    readTop_ = c.Top;
    platform::placeAt(this, QPoint(twipsToPixels(c.Left), twipsToPixels(c.Top)));
    platform::setSliderValue(HScroll1[0], to16(c.ScrollSpeed));
    platform::setSliderValue(HScroll1[1], to16(c.ScrollStartWait));
    BackPanel = c.BackPanel;
    platform::setCheckState(Check4, c.PreviewOpen);
    platform::setCheckState(Check2, c.LateNight);
    Frame1_DblClick(BackPanel);
}
