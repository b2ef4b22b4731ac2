/*
 * Names, places and colours standard controls, and paints those whose look Qt does not supply.
 * Plain controls get their colours through the palette, coloured push buttons through a style
 * sheet. The paint handlers read caption, state and palette afresh on each repaint, so a change to
 * what they show only has to schedule one. SelectorButton leaves it to its QButtonGroup which
 * button is pressed, and walks that group's list on the arrow keys.
 */
#include "platform/qt/Controls.h"

#include "platform/qt/VbColor.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

namespace platform {

QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void nameControl(QWidget* w, const QString& objectName, const QString& accessibleName)
{
    w->setObjectName(objectName);
    // A label without a name of its own reads what it shows: a name fixed to its first
    // caption would go on reading that caption after the label shows another.
    if (const auto* l = qobject_cast<QLabel*>(w); l && !accessibleName.isEmpty() && l->text() == accessibleName) {
        w->setAccessibleName(QString());
        return;
    }
    w->setAccessibleName(accessibleName.isEmpty() ? objectName : accessibleName);
}

void nameField(QLabel* field, const QString& objectName, const QString& purpose)
{
    field->setObjectName(objectName);
    // A field shows values that come from files and the user: never read as markup.
    field->setTextFormat(Qt::PlainText);
    field->setAccessibleName(QString());
    field->setAccessibleDescription(purpose);
}

void place(QWidget* w, int x, int y, int width, int height)
{
    w->setGeometry(x, y, width, height);
}

QLabel* makeField(QWidget* parent, const QString& objectName, const QString& purpose, Box box, const QString& text)
{
    auto* field = makeControl<QLabel>(parent, objectName, purpose, box, text);
    // makeControl passes the purpose on as an accessible name, so nameField has to run after it to
    // clear that name and keep the purpose as the description.
    nameField(field, objectName, purpose);
    return field;
}

void setBackColor(QWidget* w, uint32_t colour)
{
    QPalette p = w->palette();
    // Plain widgets fill themselves with Window, entry fields and lists with Base; setting both
    // lets one call serve either kind.
    p.setColor(QPalette::Window, fromVbColor(colour));
    p.setColor(QPalette::Base, fromVbColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, uint32_t colour)
{
    // Only the role the control draws its own caption in: a group's colour must not become
    // the captions of the buttons inside it, which take the other roles.
    const QPalette::ColorRole role = w->foregroundRole();
    QPalette p = w->palette();
    // The caller's colour goes to the two enabled groups, the disabled group gets the fixed grey,
    // so enabling or disabling the control later needs no new call.
    p.setColor(QPalette::Active, role, fromVbColor(colour));
    p.setColor(QPalette::Inactive, role, fromVbColor(colour));
    p.setColor(QPalette::Disabled, role, fromVbColor(kDisabledTextColor));
    w->setPalette(p);
}

QString captionColourRule(const QString& selector, uint32_t colour)
{
    // For "QPushButton" and 0x0000FF (red, as the low byte is red) this gives "QPushButton {
    // color: #ff0000; } QPushButton:disabled { color: #808080; }".
    return QStringLiteral("%1 { color: %2; } %1:disabled { color: %3; }")
        .arg(selector, fromVbColor(colour).name(), fromVbColor(kDisabledTextColor).name());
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
    // The pressed face is the same colour at 100/125 of its brightness, so white (255) drops to
    // 204. The caption rule is appended after arg() has filled this text, as its placeholders are
    // numbered separately.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040;"
                                    " border-radius: 2px; }"
                                    "QPushButton:pressed { background-color: %2; }")
                         .arg(fromVbColor(back).name(), fromVbColor(back).darker(125).name())
                     + captionColourRule(QStringLiteral("QPushButton"), fore));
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
    // The border's top edge runs through the middle of the caption line. drawRect's outline
    // reaches one pixel past the given size, hence the extra -1: with height 100 and top 8 it
    // spans rows 8 to 99.
    const int top = fm.height() / 2;
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(0, top, width() - 1, height() - top - 1);
    // The fill erases the border behind the caption, so it must come after drawRect and before the
    // text. For a 40 pixel caption tw is 44: the gap covers x 6 to 49 and the text 8 to 47, two
    // pixels clear on either side.
    const int tw = fm.horizontalAdvance(caption_) + 4;
    p.fillRect(6, 0, tw, fm.height(), palette().color(QPalette::Window));
    const QRect at(8, 0, tw, fm.height());
    if (!isEnabled()) {
        // A disabled caption is etched, grey over a light shadow, so that it stays legible on a
        // grey frame ("音合使用不可" on the announcement group).
        p.setPen(palette().color(QPalette::Disabled, QPalette::Light));
        p.drawText(at.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, caption_);
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(at, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The style would draw the caption on one line, so it is taken out of the option first; the
    // style then draws just the button, and the caption goes on top, wrapped.
    const QString text = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
}

SelectorButton::SelectorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::ClickFocus);
}

void SelectorButton::checkStateSet()
{
    QPushButton::checkStateSet();
    // StrongFocus accepts Tab and clicks, ClickFocus only clicks, so Tab passes over the buttons
    // that are not pressed.
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    update();
}

void SelectorButton::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool ahead = key == Qt::Key_Down || key == Qt::Key_Right;
    QButtonGroup* g = group();
    // Other keys, Space among them, keep their usual push-button effect.
    if (!g || !(back || ahead)) {
        QPushButton::keyPressEvent(e);
        return;
    }
    const QList<QAbstractButton*> all = g->buttons();
    const qsizetype n = all.size();
    const qsizetype at = all.indexOf(this);
    // Starting at 1 and stopping before n tries each other button once. If none can be used, the
    // arrow key has no effect.
    for (qsizetype step = 1; step < n; ++step) {
        // Adding n before the second remainder keeps the index from going negative: with n = 4,
        // going back from 0 gives -1, then 3; going ahead from 3 gives 0.
        QAbstractButton* next = all[((at + (back ? -step : step)) % n + n) % n];
        if (next->isEnabled() && next->isVisible()) {
            // click() rather than setChecked(), so that the clicked signal is emitted as for a
            // mouse click.
            next->click();
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            break;
        }
    }
}

void SelectorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool pressed = isChecked() || isDown();
    const QPalette& pal = palette();
    const QColor face = pal.color(QPalette::Button);
    const QBrush fill(pressed ? face.darker(125) : face);
    qDrawWinButton(&p, rect(), pal, pressed, &fill);
    // The caption shifts one pixel right and down with the sunken face.
    QRect text = rect().adjusted(4, 2, -4, -2);
    if (pressed)
        text.translate(1, 1);
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, this->text());
    // A click can focus a button that is not pressed, so focus alone does not bring up the
    // rectangle.
    if (hasFocus() && isChecked()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace platform
