// "設定...": the options dialog, shown modally over both windows.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "settings/frmOption.h"

void frmCtl::Command4_Click()
{
    Form1& board = app_.form1();
    board.setEnabled(false);
    setEnabled(false);
    app_.option().ShowModal();
    board.setEnabled(true);
    setEnabled(true);
}
