#include "panel/TicketNumberLabel.h"

#include <QPainter>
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

void TicketNumberLabel::paintEvent(QPaintEvent* e)
{
    const QString caption = text();
    if (!allFigures(caption)) {
        QLabel::paintEvent(e);
        return;
    }
    // Each figure by its ink, a small gap between them, the whole run centred on the label:
    // the face's full-width cells would set "１０" as two numbers.
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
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
