// The fare digits' shared format and the clock digits.
#include "app/Form1.h"

#include "app/AppWindows.h"
#include "platform/runtime/Clock.h"
#include "route/frmCtl.h"
#include "widgets/Q_Degit.h"

void Form1::Degit_DblClick(int index)
{
    if (index < 0 || index > 30)
        return;
    Q_Degit* clicked = Degit[static_cast<size_t>(index)];
    if (!clicked->UserSet())
        return;
    frmCtl& ctl = app_.ctl();
    // While the panel is disabled BoardAutoRun::canStep answers false, and the board's keys cannot
    // click its buttons.
    ctl.setEnabled(false);
    if (clicked->ShowSetDlg() == 1) {
        const int16_t zeroMode = clicked->ZeroMode(), shift = clicked->Shift(), fillZero = clicked->FillZero();
        for (Q_Degit* d : FareDigits()) {
            // Each digit's value is taken before the format changes and set again after them, so
            // all 30 share the clicked digit's format but keep their own numbers.
            const DegitValue value = d->Value();
            d->setShift(shift);
            d->setFillZero(fillZero);
            d->setZeroMode(zeroMode);
            d->setValue(value);
        }
    }
    ctl.setEnabled(true);
}

void Form1::Timer1_Timer()
{
    const platform::LocalDateTime now = platform::now();
    // At 14:05 the pair gets the numbers 14 and 5.
    TimeDegit[0]->setValue(DegitValue(now.hour));
    TimeDegit[1]->setValue(DegitValue(now.minute));
}
