#pragma once
// The companion library's date picker.
#include "reslib/DateRecord.h"

#include <functional>

class QWidget;

namespace reslib {

/// A modal date picker on `owner`. It starts from the record's date when that is a valid date,
/// else from today. On a choice: returns non-zero with year, month, day of week and day filled
/// (the other fields are left as passed). On cancel: returns 0 and leaves the record alone.
int Call_dlg111(QWidget* owner, DateRecord& date);

using DateDialogFn = std::function<int(QWidget* owner, DateRecord& date)>;

} // namespace reslib
