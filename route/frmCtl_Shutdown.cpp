// Closing the control panel ends the run, after asking.
#include "route/frmCtl.h"

#include "platform/Services.h"
#include "sound/mdlSndAPI.h"

#include <QCoreApplication>

void frmCtl::Form_QueryUnload(bool& cancel, int /*unloadMode*/)
{
    const auto answer = platform::msgBox("Tovanelを終了しますか？", "Tovanelの終了確認", platform::MsgIcon::Question,
                                         platform::MsgButtons::YesNo);
    if (answer != platform::MsgAnswer::Yes) {
        cancel = true;
        return;
    }
    mdlSndAPI::CloseAllSounds();
    // The run ends at once: no window gets further events.
    closing_ = true;
    QCoreApplication::exit(0);
}
