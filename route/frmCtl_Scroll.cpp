// The two sliders that set how the stop-name display scrolls.
#include "route/frmCtl.h"

#include <QLabel>
#include <QScrollBar>

void frmCtl::HScroll1_Change(int index)
{
    if (index < 0 || index > 1)
        return;
    Label1[static_cast<size_t>(index)]->setText(QString::number(HScroll1[static_cast<size_t>(index)]->value()));
}
