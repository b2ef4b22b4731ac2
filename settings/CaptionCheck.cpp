/*
 * Draws a check box caption in pieces around the lists laid over it. setListBoxes stores the
 * rectangles and asks for a repaint; paintEvent then pairs them with the words from captionPieces.
 * Until rectangles are set, the ordinary check box painting applies.
 */
#include "settings/CaptionCheck.h"

#include "settings/CaptionLabel.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void CaptionCheck::setListBoxes(std::vector<QRect> boxes)
{
    lists_ = std::move(boxes);
    update();
}

void CaptionCheck::paintEvent(QPaintEvent* e)
{
    if (lists_.empty()) {
        QCheckBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // With the text cleared the style draws only the indicator; the words follow below, one by
    // one.
    opt.text.clear();
    p.drawControl(QStyle::CE_CheckBox, opt);
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QStringList words = captionPieces(text());
    for (qsizetype i = 0; i < words.size(); ++i) {
        int x = contents.left();
        if (i > 0) {
            const auto list = static_cast<size_t>(i - 1);
            if (list >= lists_.size())
                break; // a word with no list before it has no place in this layout
            // Word i belongs to list i - 1. QRect::right() is the last pixel inside, so a list at
            // x 50 and 40 wide gives 89 and the word starts at 92.
            x = lists_[list].right() + 3;
        }
        p.drawText(QRect(x, contents.top(), width() - x, contents.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   words[i]);
    }
}

bool CaptionCheck::hitButton(const QPoint& pos) const { return rect().contains(pos); }
