#pragma once
// What a ticket plug-in tells its host: fourteen 32-bit fields, 56 bytes, in this order.
#include <cstdint>

namespace reslib {

struct PlgInfo {
    int32_t Reserved = 0;           ///< the library's own: the format version of the plug-in file
    int32_t Width = 0;              ///< ticket width in pixels
    int32_t Height = 0;             ///< ticket height in pixels
    int32_t PrintsDate = 0;         ///< 1: prints a date
    int32_t PrintsTime = 0;         ///< 1: prints a time
    int32_t PrintsRoute = 0;        ///< 1: prints the route number
    int32_t PrintsStop = 0;         ///< 1: prints the stop name
    int32_t PrintsBarcodes = 0;     ///< 1: prints barcodes
    int32_t BarcodeCount = 0;       ///< how many barcodes
    int32_t HighestRoute = 0;       ///< routes 1 to this one can be coded
    int32_t BarcodeRouteScheme = 0; ///< 1: serial numbering; other: route number plus direction flag
    int32_t FirstStop = 0;          ///< first stop number the barcodes code
    int32_t LastStop = 0;           ///< last stop number the barcodes code
    int32_t CompanyCount = 0;       ///< company names; 1 or more: the name can be switched

    bool operator==(const PlgInfo&) const = default;
};
static_assert(sizeof(PlgInfo) == 56, "the record is fourteen 32-bit fields");

} // namespace reslib
