// "設定...": the options dialog, shown modally over both windows.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "route/DataIo.h"
#include "settings/frmOption.h"
#include "widgets/ChimeiCtl_C2.h"

void frmCtl::Command4_Click()
{
    Form1& board = app_.form1();
    board.setEnabled(false);
    setEnabled(false);
    app_.option().ShowModal();
    board.setEnabled(true);
    setEnabled(true);
    // The stop name again, from its start, with the stop-name settings as they are now.
    board.ChimeiCtl->SetChimei("");
    board.ChimeiCtl->SetChimei(app_.data().Row(app_.data().CurrentRow).StopName);
}
