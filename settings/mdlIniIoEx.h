#pragma once
// The settings module: the settings records, loaded once at the end of start-up and saved
// once at shut-down.
#include "reslib/ColorDialog.h"
#include "settings/SettingsRecords.h"

class AppWindows;

namespace mdlIniIoEx {

/// The settings records: file data between a load and its pushes, fresh data between a save's
/// collection and its write.
SettingsData& Records();

/// The colour chooser's custom colours (17 × 32 bits, stored in the settings file as they are);
/// all zero until the settings file says otherwise.
reslib::CustColorBlock& CustColors();

/// Reads the settings file whole, then pushes it into the display window's digits and
/// stop-name display, the options dialog, the control panel and the display window, and
/// applies the look. No file: nothing happens. A file that cannot be read pushes nothing;
/// a value a control refuses stops the pushes there. Either shows the error box.
void LoadSettings(AppWindows& app);

/// Collects the digit formats and every window's settings and writes them; the previous file
/// stays as it was when the write fails, which shows the error box. Texts that Shift-JIS
/// cannot hold are kept exactly in a side file beside it, which the load reads back.
void SaveSettings(AppWindows& app);

} // namespace mdlIniIoEx
