#pragma once
// The plug-in file last read, kept in memory: the host reads a plug-in at every presentation, and
// a file that did not change need not be read and checked again.
#include "reslib/TicketPlugin.h"

#include <memory>
#include <string>

namespace reslib {

/// The plug-in at `path` as loadTicketPlugin reads it, read again only when the path, the file's
/// size or its modification time differ from the last call's. One thread at a time.
std::shared_ptr<const PluginRead> cachedTicketPlugin(const std::string& path);

} // namespace reslib
