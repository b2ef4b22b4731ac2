/*
 * Paints a ticket onto a QPainter in one pass over the plug-in's items, with one helper for texts
 * and one each for barcodes, lines and boxes. Texts and barcode data are made from the ticket's
 * values just before they are drawn. Later items cover earlier ones, and the border covers them
 * all. The painter is the one state the helpers share, so what they change on it is kept between
 * save and restore.
 */
#include "reslib/TicketDrawing.h"

#include "platform/barcodes/Barcode.h"
#include "reslib/BarcodeFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace reslib {
namespace {

// fromRgb ignores the alpha byte, so a plain 0xRRGGBB value comes out opaque.
QColor colourOf(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QPen penOf(const TicketItem& it)
{
    QPen pen(colourOf(it.color));
    pen.setWidth(it.thickness);
    pen.setStyle(it.style == LineStyle::Dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The text inside its box, vertically centred; a text wider than the box is narrowed to fit,
// as a ticket printer condenses a long stop name.
void drawText(QPainter& p, const TicketItem& it, const std::string& text)
{
    if (text.empty())
        return;
    QFont font(QString::fromStdString(it.font));
    font.setPixelSize(it.size);
    font.setBold(it.bold);
    const QString s = QString::fromStdString(text);
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(s);
    const QRectF box(it.x, it.y, it.width, it.height);
    // Text 300 wide in a box of 200 gets the scale 2/3 and then fills the box, so every alignment
    // starts at its left edge. The height is not scaled; what is too tall is cut by the clip.
    const double scale = width > box.width() ? box.width() / width : 1.0;
    const double drawn = width * scale;
    double left = box.left();
    if (it.align == Align::Center)
        left += (box.width() - drawn) / 2;
    else if (it.align == Align::Right)
        left += box.width() - drawn;
    const double baseline = box.top() + (box.height() - fm.height()) / 2 + fm.ascent();

    p.save();
    p.setClipRect(box);
    p.setFont(font);
    p.setPen(colourOf(it.color));
    // The translation must come before the scale, which then narrows the text about its own start
    // and leaves the position in ticket units.
    p.translate(left, baseline);
    p.scale(scale, 1.0);
    p.drawText(QPointF(0, 0), s);
    p.restore();
}

// Bars in whole pixels, the widest module that fits the box with its quiet zones, centred.
void drawBarcode(QPainter& p, const TicketItem& it, const TicketValues& v, const TicketPlugin& plg)
{
    const auto data = barcodeData(it, v, plg);
    if (!data)
        return;
    const auto fit = fitBarcode(it, *data);
    if (!fit || fit->unit < 1)
        return;
    const std::vector<bool>& modules = fit->modules;
    const int unit = fit->unit;
    const int count = static_cast<int>(modules.size());
    // With 95 modules of 2 pixels in a box 200 wide, the first module starts 5 pixels in; an odd
    // pixel left over goes to the right.
    int x = it.x + (it.width - unit * count) / 2;
    const QColor ink = colourOf(it.color);
    for (size_t i = 0; i < modules.size();) {
        size_t run = 1;
        while (i + run < modules.size() && modules[i + run] == modules[i])
            ++run;
        const int w = unit * static_cast<int>(run);
        if (modules[i])
            p.fillRect(x, it.y, w, it.height, ink);
        x += w;
        i += run;
    }
}

void drawLine(QPainter& p, const TicketItem& it)
{
    p.save();
    p.setPen(penOf(it));
    p.drawLine(it.x, it.y, it.x + it.width, it.y + it.height);
    p.restore();
}

// The frame lies inside the box: a solid one in whole pixels, a dashed one drawn with a pen
// along the middle of its width.
void drawBox(QPainter& p, const TicketItem& it)
{
    const QRect box(it.x, it.y, it.width, it.height);
    if (it.fill)
        p.fillRect(box, colourOf(*it.fill));
    const int t = std::min({it.thickness, it.width, it.height});
    // Thickness 0 means no frame. Without this return a dashed box would still get one, as Qt
    // draws a pen of width 0 one pixel wide.
    if (t <= 0)
        return;
    if (it.style == LineStyle::Solid) {
        const QColor ink = colourOf(it.color);
        p.fillRect(box.x(), box.y(), box.width(), t, ink);
        // QRect::bottom() is the last row inside, y + height - 1, hence the + 1: for y 10, height
        // 20 and t 3 the strip covers rows 27 to 29. right() works alike.
        p.fillRect(box.x(), box.bottom() - t + 1, box.width(), t, ink);
        p.fillRect(box.x(), box.y(), t, box.height(), ink);
        p.fillRect(box.right() - t + 1, box.y(), t, box.height(), ink);
        return;
    }
    p.save();
    p.setPen(penOf(it));
    p.setBrush(Qt::NoBrush);
    const double inset = it.thickness / 2.0;
    p.drawRect(QRectF(box).adjusted(inset, inset, -inset, -inset));
    p.restore();
}

} // namespace

void drawTicket(QPainter& p, const TicketPlugin& plg, const TicketValues& v)
{
    const QRect ticket(0, 0, plg.info.Width, plg.info.Height);
    p.save();
    p.setClipRect(ticket);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(ticket, colourOf(plg.paper));
    for (const TicketItem& it : plg.items) {
        switch (it.kind) {
        case ItemKind::Barcode: drawBarcode(p, it, v, plg); break;
        case ItemKind::Line: drawLine(p, it); break;
        case ItemKind::Box: drawBox(p, it); break;
        default: drawText(p, it, itemText(it, v, plg)); break;
        }
    }
    if (plg.border) {
        // drawBox also reads style and fill, which keep the defaults of TicketItem here.
        TicketItem frame;
        frame.x = 0;
        frame.y = 0;
        frame.width = plg.info.Width;
        frame.height = plg.info.Height;
        frame.color = *plg.border;
        frame.thickness = plg.borderWidth;
        drawBox(p, frame);
    }
    p.restore();
}

} // namespace reslib
