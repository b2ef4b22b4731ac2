#pragma once
// Draws a boarding ticket as its plug-in lays it out.
#include "reslib/TicketText.h"

class QPainter;

namespace reslib {

/// Draws the ticket of `plg` with the values `v` at the painter's origin: paper, items in file
/// order, border. A barcode that cannot be encoded or does not fit its box is left out.
void drawTicket(QPainter& p, const TicketPlugin& plg, const TicketValues& v);

} // namespace reslib
