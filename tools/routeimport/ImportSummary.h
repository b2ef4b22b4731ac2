#pragma once
// What the window tells the user after an import: the files written, the remarks on them and
// the routes left out, or why nothing was written.
#include "tools/hy3conv/GtfsImport.h"

#include <string>

namespace routeimport {

/// The summary of one import into `folder`; files are named relative to it.
std::string summaryText(const gtfs::ImportResult& result, const std::string& folder);

/// The summary of an import stopped by the user before anything was written.
std::string cancelledText();

} // namespace routeimport
