#pragma once
// The companion library's ticket plug-in host: what a plug-in file can print, its notes, its
// company names, and the ticket it draws. Every call looks at the file afresh and reads it again
// when it changed; a file that is not a plug-in makes each call do nothing, and nothing here throws.
#include "reslib/PlgInfo.h"

#include <cstdint>
#include <string>

class QComboBox;
class QPaintDevice;
class QPlainTextEdit;

namespace reslib {

/// Fills `info` from the plug-in `path`; 0 (and `info` untouched) when it is no usable plug-in.
int32_t Vemo4_GetPlgInfo(const std::string& path, PlgInfo& info);

/// Puts the plug-in's notes into the text box.
void Vemo4_SetPlgComment(const std::string& path, QPlainTextEdit* box);

/// Adds the plug-in's company names, in order, to the drop-down list; its selection stays as it was
/// (none in a cleared list).
void Vemo4_SetCorpAddList(const std::string& path, QComboBox* list);

/// Draws the plug-in's ticket into the device from its top-left corner: the stop name, the date
/// ("03-15-2007" or "2024/03/05") and time ("14:05:09") texts, the route number, the row's
/// ticket number, the 1-based row and the company index (-1 none).
void Vemo4_DrawSeiriken(const std::string& path, QPaintDevice* dc, const std::string& stopName,
                        const std::string& date, const std::string& time, int32_t route, int16_t ticketNumber,
                        int16_t row, int16_t company);

} // namespace reslib
