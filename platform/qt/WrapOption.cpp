/*
 * Paints a radio button in two steps, the style's indicator without its text and then the caption
 * word-wrapped in the contents rectangle, and takes clicks anywhere in the widget.
 */
#include "platform/qt/WrapOption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

void WrapOption::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    // With the text cleared the style draws the indicator alone; otherwise its own caption would
    // show under the wrapped one.
    opt.text.clear();
    p.drawControl(QStyle::CE_RadioButton, opt);
    const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect;
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapOption::hitButton(const QPoint& pos) const { return rect().contains(pos); }

} // namespace platform
