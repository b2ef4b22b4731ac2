#include "app/AppWindows.h"
#include "app/Form1.h"
#include "panel/mdlModelPanel.h"
#include "platform/qt/Regions.h"
#include "platform/qt/Placement.h"
#include "route/frmCtl.h"
#include "settings/frmOption.h"
#include "settings/mdlIniIoEx.h"

void Form1::Form_Load()
{
    mdlModelPanel::ResetAllDigits(*this);
    mdlModelPanel::ApplyPanelDefaults(app_);
    // The options dialog exists, hidden, before the control panel is shown.
    app_.option();

    frmCtl& ctl = app_.ctl();
    ctl.Show();
    ctl.raise();

    move(0, 0);
    platform::placeAtBottomRight(&ctl);
    // A screen made smaller during the run keeps both windows on it.
    platform::keepOnScreenAsScreensChange(this);
    platform::keepOnScreenAsScreensChange(&ctl);

    const QRect client = rect();
    platform::applyWindowRegion(this, platform::roundRectRegion(0, 0, client.width(), client.height(), 12, 12));
    update();

    mdlIniIoEx::LoadSettings(app_);
}
