#include "panel/TicketNumberLabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

bool isFigure(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'\uFF10' && u <= u'\uFF19');
}

bool allFigures(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isFigure);
}

} // namespace

void TicketNumberLabel::paintEvent(QPaintEvent*)
{
    // Printed on the board, not a control: its colour stays while the board is disabled to
    // hold a dialog, as the digits and the stop name beside it keep theirs.
    QPalette colours = palette();
    colours.setCurrentColorGroup(QPalette::Active);
    QPainter p(this);
    const QString caption = text();
    if (!allFigures(caption)) {
        style()->drawItemText(&p, contentsRect(),
                              static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())), colours, true,
                              caption, foregroundRole());
        return;
    }
    // Each figure by its ink, a small gap between them, the whole run centred on the label:
    // the face's full-width cells would set "１０" as two numbers.
    p.setFont(font());
    p.setPen(colours.color(QPalette::WindowText));
    const QFontMetrics fm(font());
    const int gap = std::max(1, (QFontInfo(font()).pixelSize() + 10) / 20); // a pixel at the board's size
    int total = 0;
    for (QChar c : caption)
        total += fm.boundingRect(c).width();
    total += gap * static_cast<int>(caption.size() - 1);
    const QRect box = contentsRect();
    int x = box.left() + (box.width() - total) / 2;
    const int baseline = box.top() + (box.height() - fm.height()) / 2 + fm.ascent();
    for (QChar c : caption) {
        const QRect ink = fm.boundingRect(c);
        p.drawText(x - ink.left(), baseline, QString(c));
        x += ink.width() + gap;
    }
}
