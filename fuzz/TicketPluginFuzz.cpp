// The ticket plug-in *.4SP from any bytes. A plug-in that is read prints its texts and its
// barcodes' data for a ticket, for the stops, companies, dates and times the board passes.
#include "reslib/TicketPlugin.h"
#include "reslib/TicketText.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const reslib::PluginRead read = reslib::parseTicketPlugin(bytes);
    if (!read.plugin)
        return 0;
    const reslib::TicketPlugin& plg = *read.plugin;
    const reslib::TicketValues cases[] = {
        {"中央駅前", "03-15-2007", "09:05:00", 120, 3, 4, 0},
        {"", "2024/3/5", "23:59:59", 99999, 30, 301, static_cast<int16_t>(plg.companies.size())},
        {"ｶﾞｰﾃﾞﾝ前", "not a date", "", -1, -32768, 0, -1},
    };
    for (const reslib::TicketValues& v : cases)
        for (const reslib::TicketItem& item : plg.items) {
            if (item.kind == reslib::ItemKind::Barcode)
                (void)reslib::barcodeData(item, v, plg);
            else
                (void)reslib::itemText(item, v, plg);
        }
    return 0;
}
