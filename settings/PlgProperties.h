#pragma once
// The ticket plug-in's property lines on the options page, made from what the plug-in tells.
#include "reslib/PlgInfo.h"

#include <string>
#include <vector>

/// Five lines of what the plug-in prints, four more on its barcodes when it prints them, and
/// the company-name line last.
std::vector<std::string> plgPropertyLines(const reslib::PlgInfo& info);
