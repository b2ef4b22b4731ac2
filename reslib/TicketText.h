#pragma once
// What a ticket's items print for one stop: the texts of the value items and the data of the
// barcodes, made from the values the host hands over.
#include "reslib/TicketPlugin.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reslib {

/// The values of one ticket, as the ticket-drawing call receives them (texts in UTF-8).
struct TicketValues {
    std::string stopName;
    std::string date; ///< "03-15-2007" (month-day-year) or "2024/03/05" (year/month/day)
    std::string time; ///< "14:05:09"
    int32_t route = 0;
    int16_t ticket = 0;
    int16_t row = 0;      ///< the stop's row in the fare table, 1-based
    int16_t company = -1; ///< index into the plug-in's company names; -1 none
};

struct TicketDate {
    int year = 0, month = 0, day = 0;
};
struct TicketTime {
    int hour = 0, minute = 0, second = 0;
};

/// The date in either form the host passes: month-day-year with hyphens or year/month/day with
/// slashes (month and day with one or two digits); empty when it is neither or no real date.
std::optional<TicketDate> parseTicketDate(std::string_view text);

/// "14:05:09" or "14:05" (one or two digits each); empty when it is no time of day.
std::optional<TicketTime> parseTicketTime(std::string_view text);

/// The text a text or value item prints. A date or time that cannot be read prints as it came;
/// a company item prints nothing when no company of the plug-in is chosen.
std::string itemText(const TicketItem& item, const TicketValues& v, const TicketPlugin& plg);

/// The data a barcode item encodes, or empty when this ticket carries no barcodes: a route
/// outside 1 to the highest route or a stop outside the stop range of the plug-in, a date or
/// time the data needs and cannot read.
std::optional<std::string> barcodeData(const TicketItem& item, const TicketValues& v, const TicketPlugin& plg);

} // namespace reslib
