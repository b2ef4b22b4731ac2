// Closing the control panel ends the run, after asking.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/Services.h"
#include "widgets/ChimeiCtl_C2.h"
#include "settings/mdlIniIoEx.h"
#include "sound/mdlQ_Tape.h"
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
    app_.form1().ChimeiCtl->SetChimei("");
    mdlSndAPI::CloseAllSounds();
    mdlQ_Tape::ReleaseSpeechEngine();
    mdlIniIoEx::SaveSettings(app_);
    // The run ends at once: no window gets further events.
    closing_ = true;
    QCoreApplication::exit(0);
}
