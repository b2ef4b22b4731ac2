/*
 * Splits captions at their blanks and paints labels in one of three ways. A label with neither
 * word wrap nor a list goes to QLabel; a list rectangle, once set, takes precedence over wrapping;
 * otherwise the text is wrapped at a tight pitch. captionPieces also serves the check boxes, so a
 * change to its splitting moves their words too.
 */
#include "settings/CaptionLabel.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

// A run of blanks counts as one break, and blanks at either end give no empty piece. A caption
// that starts with blanks therefore has its first word at index 0, as if they were not there.
QStringList captionPieces(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); };
    QStringList out;
    QString cur;
    for (const QChar c : text) {
        if (isBlank(c)) {
            if (!cur.isEmpty())
                out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty())
        out << cur;
    return out;
}

void CaptionLabel::setListBox(const QRect& box)
{
    listBox_ = box;
    update();
}

void CaptionLabel::paintEvent(QPaintEvent* e)
{
    if (!wordWrap() && listBox_.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    if (listBox_.isNull())
        paintWrapped(p);
    else
        paintAroundList(p);
}

void CaptionLabel::paintWrapped(QPainter& p)
{
    const QRect area = contentsRect();
    // Lines advance by the font's pixel size rather than by the height the layout would give them,
    // which is usually larger.
    const int pitch = QFontInfo(font()).pixelSize();
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(alignment() & Qt::AlignHorizontal_Mask);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        // Positions are relative to the layout; draw() adds the corner of the contents area.
        line.setPosition(QPointF(0, y));
        y += pitch;
    }
    layout.endLayout();
    layout.draw(&p, area.topLeft());
}

void CaptionLabel::paintAroundList(QPainter& p)
{
    const QStringList words = captionPieces(text());
    const QFontMetrics fm(font());
    const int pitch = QFontInfo(font()).pixelSize();
    // Centres the text line on the middle of the list's height.
    const int besideY = listBox_.center().y() - fm.height() / 2;
    // Piece 0 goes to the top left, piece 1 beside the list, and each later one on its own line
    // below. With the list's bottom at 30 and a pitch of 12, pieces 2 and 3 start at y 34 and 46.
    for (int i = 0; i < words.size(); ++i) {
        QPoint at;
        if (i == 0)
            at = QPoint(0, 0);
        else if (i == 1)
            at = QPoint(listBox_.right() + 3, besideY);
        else
            at = QPoint(0, listBox_.bottom() + 4 + (i - 2) * pitch);
        p.drawText(QRect(at, QSize(width() - at.x(), fm.height())), Qt::AlignLeft | Qt::AlignTop, words[i]);
    }
}
