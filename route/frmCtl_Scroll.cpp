// The two sliders that set how the stop-name display scrolls.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "widgets/ChimeiCtl_C2.h"

#include <QLabel>
#include <QScrollBar>

void frmCtl::HScroll1_Change(int index)
{
    // Checked before the cast to size_t, which would turn a negative index into a huge one.
    if (index < 0 || index > 1)
        return;
    Label1[static_cast<size_t>(index)]->setText(QString::number(HScroll1[static_cast<size_t>(index)]->value()));
    ChimeiCtl_C2* chimei = app_.form1().ChimeiCtl;
    // Both values are passed on whichever slider moved, so the display keeps matching the pair;
    // only the moved slider's label is rewritten.
    chimei->setSpeed(static_cast<int16_t>(HScroll1[0]->value()));
    chimei->setScrollStartWait(HScroll1[1]->value());
}
