#pragma once
// The real services behind the platform interfaces, on Qt.
#include "platform/runtime/Services.h"

namespace platform {

/// Installs the Qt message boxes, waits and shell; call once after the application object exists.
void installQtServices();

} // namespace platform
