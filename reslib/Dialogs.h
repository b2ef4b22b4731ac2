#pragma once
// The companion library's dialogs, each replaceable: a slot left empty means the real dialog.
// Tests put a double in a slot through a platform::Override, which undoes itself at the end
// of its scope.
#include "reslib/ColorDialog.h"
#include "reslib/DateDialog.h"
#include "reslib/FileDialog.h"
#include "reslib/FolderDialog.h"
#include "reslib/FormatDialog.h"
#include "reslib/OsInfo.h"
#include "reslib/VersionBox.h"

namespace reslib {

struct Dialogs {
    ColorDialogFn color;   ///< Vemo3ChooseColor
    DateDialogFn date;     ///< Call_dlg111
    FileDialogFn file;     ///< Vemo3FileDlg
    FolderDialogFn folder; ///< Vemo3FolderDlg
    FormatDialogFn format; ///< Call_dlg100
    VersionBoxFn version;  ///< Call_dlg110
    OsInfoFn osInfo;       ///< GetOsInfo
};

/// The dialogs in force.
Dialogs& dialogs();

} // namespace reslib
