/*
 * Gives Qt widgets names, positions and colours, and draws the frame and button looks that the
 * stock widgets lack. The palette helpers change single colour roles, while the button helpers
 * replace the widget's whole style sheet. Frame and WrapButton paint themselves from the current
 * palette, so a later colour change reaches them through it.
 */
#include "platform/Controls.h"

#include "platform/VbColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

// For example, "Command5" and 2 give "Command5(2)". The name is read as Latin-1.
QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void nameControl(QWidget* w, const QString& objectName, const QString& accessibleName)
{
    w->setObjectName(objectName);
    w->setAccessibleName(accessibleName.isEmpty() ? objectName : accessibleName);
}

void place(QWidget* w, int x, int y, int width, int height)
{
    w->setGeometry(x, y, width, height);
}

void setBackColor(QWidget* w, uint32_t colour)
{
    // Works on a copy of the palette so that the other roles survive. Window is the ground of
    // labels and frames, Base that of entry fields; setting both lets one call serve either kind.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fromVbColor(colour));
    p.setColor(QPalette::Base, fromVbColor(colour));
    w->setPalette(p);
    // Without this a plain child widget would not fill its own ground and its parent would show
    // through.
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, uint32_t colour)
{
    // Labels draw with WindowText, entry fields with Text and buttons with ButtonText, hence the
    // three roles.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, fromVbColor(colour));
    p.setColor(QPalette::Text, fromVbColor(colour));
    p.setColor(QPalette::ButtonText, fromVbColor(colour));
    w->setPalette(p);
}

void ColourButton::setColour(uint32_t colour)
{
    colour_ = colour;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }"
                                 "QPushButton:pressed { border: 2px inset #404040; }")
                      .arg(fromVbColor(colour).name()));
}

void setButtonFace(QPushButton* b, uint32_t back, uint32_t fore)
{
    // darker(125) divides the brightness by 1.25, so a face of value 200 drops to 160 while
    // pressed.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #404040;"
                                    " border-radius: 2px; }"
                                    "QPushButton:pressed { background-color: %3; }"
                                    "QPushButton:disabled { color: #808080; }")
                         .arg(fromVbColor(back).name(), fromVbColor(fore).name(),
                              fromVbColor(back).darker(125).name()));
}

Frame::Frame(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {}

void Frame::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Frame::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
    QFrame::mouseDoubleClickEvent(e);
}

void Frame::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (caption_.isEmpty())
        return;
    // An etched border with the caption broken into its top edge, as a group frame looks.
    QPainter p(this);
    const QFontMetrics fm(font());
    // The top edge runs through the middle of the caption: with a font 16 pixels high it lies at y
    // = 8.
    const int top = fm.height() / 2;
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline covers one pixel more than the size given, so 1 is taken off to keep the
    // right and bottom edges inside the widget.
    p.drawRect(0, top, width() - 1, height() - top - 1);
    const int tw = fm.horizontalAdvance(caption_) + 4;
    // Must come after the border and before the text, as it wipes the gap. A caption 40 pixels
    // wide clears 44 from x = 6 and starts at x = 8, leaving 2 pixels on either side.
    p.fillRect(6, 0, tw, fm.height(), palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(8, 0, tw, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString text = opt.text;
    // The style would draw the text on one line, so it gets only the face to draw; the saved text
    // follows, wrapped.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace platform
