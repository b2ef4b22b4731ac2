#include "reslib/PluginHost.h"

#include "reslib/PluginCache.h"
#include "reslib/TicketDrawing.h"

#include <QComboBox>
#include <QPainter>
#include <QPlainTextEdit>

namespace reslib {

int32_t Vemo4_GetPlgInfo(const std::string& path, PlgInfo& info)
{
    try {
        const auto r = cachedTicketPlugin(path);
        if (!r->plugin)
            return 0;
        info = r->plugin->info;
        return 1;
    } catch (...) {
        return 0;
    }
}

void Vemo4_SetPlgComment(const std::string& path, QPlainTextEdit* box)
{
    try {
        const auto r = cachedTicketPlugin(path);
        if (r->plugin && box != nullptr)
            box->setPlainText(QString::fromStdString(r->plugin->comment));
    } catch (...) {
    }
}

void Vemo4_SetCorpAddList(const std::string& path, QComboBox* list)
{
    try {
        const auto r = cachedTicketPlugin(path);
        if (!r->plugin || list == nullptr)
            return;
        // The selection stays: an empty list would choose its first name by itself, and the ticket
        // would print a company nobody picked.
        const int kept = list->currentIndex();
        for (const std::string& name : r->plugin->companies)
            list->addItem(QString::fromStdString(name));
        list->setCurrentIndex(kept);
    } catch (...) {
    }
}

void Vemo4_DrawSeiriken(const std::string& path, QPaintDevice* dc, const std::string& stopName,
                        const std::string& date, const std::string& time, int32_t route, int16_t ticketNumber,
                        int16_t row, int16_t company)
{
    // The host shows nothing of a plug-in's failure: a ticket that cannot be drawn stays blank.
    try {
        if (dc == nullptr)
            return;
        const auto r = cachedTicketPlugin(path);
        if (!r->plugin)
            return;
        QPainter p(dc);
        if (!p.isActive())
            return;
        drawTicket(p, *r->plugin, TicketValues{stopName, date, time, route, ticketNumber, row, company});
    } catch (...) {
    }
}

} // namespace reslib
