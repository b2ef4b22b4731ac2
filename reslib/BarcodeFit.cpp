#include "reslib/BarcodeFit.h"

#include "platform/barcodes/Barcode.h"

#include <algorithm>

namespace reslib {
namespace {

platform::BarcodeType barcodeType(Symbology s)
{
    switch (s) {
    case Symbology::Nw7: return platform::BarcodeType::Codabar;
    case Symbology::Itf: return platform::BarcodeType::Interleaved2of5;
    case Symbology::Code128: break;
    }
    return platform::BarcodeType::Code128;
}

} // namespace

std::optional<BarcodeFit> fitBarcode(const TicketItem& item, std::string_view data)
{
    auto modules = platform::encodeBarcode(barcodeType(item.symbology), data);
    if (!modules)
        return std::nullopt;
    BarcodeFit fit;
    const auto needed = modules->size() + 2 * static_cast<size_t>(kBarcodeQuietModules);
    fit.unit = static_cast<int>(static_cast<size_t>(item.width) / needed);
    fit.modules = std::move(*modules);
    return fit;
}

TicketValues largestTicketValues(const TicketPlugin& plg)
{
    TicketValues v;
    v.stopName = "";
    v.date = "9999/12/31";
    v.time = "23:59:59";
    v.route = plg.info.HighestRoute;
    v.ticket = 32767;
    v.row = static_cast<int16_t>(std::clamp(plg.info.LastStop, 0, 32767));
    v.company = static_cast<int16_t>(static_cast<int>(plg.companies.size()) - 1);
    return v;
}

std::vector<PluginWarning> barcodeWarnings(const TicketPlugin& plg)
{
    std::vector<PluginWarning> warnings;
    const TicketValues largest = largestTicketValues(plg);
    for (const TicketItem& it : plg.items) {
        if (it.kind != ItemKind::Barcode)
            continue;
        const std::optional<std::string> data = barcodeData(it, largest, plg);
        if (!data)
            continue;
        const std::optional<BarcodeFit> fit = fitBarcode(it, *data);
        const std::string shown = "\"" + *data + "\"";
        if (!fit) {
            warnings.push_back({it.line, "the barcode cannot encode its data at the largest values of its fields ("
                                             + shown + "), so it is left out of such tickets"});
        } else if (fit->unit < 1) {
            const size_t needed = fit->modules.size() + 2 * static_cast<size_t>(kBarcodeQuietModules);
            warnings.push_back({it.line, "the barcode does not fit its box at the largest values of its fields ("
                                             + shown + "): it needs " + std::to_string(needed)
                                             + " pixels with its quiet zones, the box is " + std::to_string(it.width)
                                             + " wide, so it is left out of such tickets"});
        }
    }
    return warnings;
}

} // namespace reslib
