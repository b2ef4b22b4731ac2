#pragma once
// Whether a barcode item's symbol fits its box, and the barcodes of a plug-in that would not
// print on every ticket: the checker tells the writer of a plug-in before a ticket shows it.
#include "reslib/TicketText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reslib {

/// Quiet zone on either side of a barcode, in modules.
inline constexpr int kBarcodeQuietModules = 10;

/// The symbol of a barcode item for one ticket's data.
struct BarcodeFit {
    std::vector<bool> modules; ///< left to right, true a bar
    int unit = 0;              ///< pixels per module in the box; 0 when even one pixel does not fit
};

/// The symbol for `data` in the item's box; empty when the symbology cannot carry the data.
std::optional<BarcodeFit> fitBarcode(const TicketItem& item, std::string_view data);

/// The ticket values at the largest each barcode field can take with this plug-in: the highest
/// route, the last stop, the last company, ticket number 32767, 9999/12/31 23:59:59.
TicketValues largestTicketValues(const TicketPlugin& plg);

struct PluginWarning {
    int line = 0; ///< the item's header line
    std::string text;
};

/// A warning for every barcode item whose data, at the largest values, cannot be encoded or
/// does not fit its box: such a barcode is left out of some tickets.
std::vector<PluginWarning> barcodeWarnings(const TicketPlugin& plg);

} // namespace reslib
