// "ﾊﾞｰｼﾞｮﾝ": the version box.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/files/ExePath.h"
#include "reslib/VersionBox.h"

std::string frmCtl::VersionText()
{
    // Major 1, minor 2 and patch 3 read "1.2.3  ServiceRelease 1"; the suffix is fixed text.
    return "機種：" + platform::exeBaseName() + "\r\n" + "バージョン：" + std::to_string(TVN_VERSION_MAJOR) + "."
           + std::to_string(TVN_VERSION_MINOR) + "." + std::to_string(TVN_VERSION_PATCH) + "  ServiceRelease 1"
           + "\r\n\r\n";
}

void frmCtl::Command8_Click()
{
    Form1& board = app_.form1();
    // The board takes no input during the call below, and is enabled afterwards whatever its state
    // was.
    board.setEnabled(false);
    reslib::Call_dlg110(this, 1, VersionText());
    board.setEnabled(true);
}
