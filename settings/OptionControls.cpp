/*
 * Builds the options dialog's controls on top of platform::makeControl. Captioned kinds pass their
 * caption as the accessible name too, while lists, text boxes and colour buttons must be given
 * one. The two flow functions have to be called after the controls have their final places, since
 * they copy geometry once, and they act only on the caption classes that label and check create.
 */
#include "settings/OptionControls.h"

#include "platform/qt/Controls.h"
#include "platform/qt/WrapOption.h"
#include "settings/CaptionCheck.h"
#include "settings/CaptionLabel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString name(const char* base, int index)
{
    return index >= 0 ? platform::indexedName(base, index) : QString::fromLatin1(base);
}

QLabel* label(QWidget* parent, const QString& objName, const char* caption, platform::Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* l = platform::makeControl<CaptionLabel>(parent, objName, text, b, text);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Boxes of two lines or more wrap; a one-line box clips what does not fit.
    l->setWordWrap(b.h >= 24);
    return l;
}

void flowAroundList(QLabel* caption, const QWidget* list)
{
    // Both positions are relative to the parent, so subtracting the label's gives the list's place
    // inside the label: a list at x 60 over a label at x 20 lies at x 40. This holds only while
    // the two share one parent.
    if (auto* l = qobject_cast<CaptionLabel*>(caption))
        l->setListBox(list->geometry().translated(-caption->pos()));
}

void flowAroundLists(QCheckBox* caption, std::initializer_list<const QWidget*> lists)
{
    auto* c = qobject_cast<CaptionCheck*>(caption);
    // An ordinary check box or a null pointer is passed over without any effect.
    if (c == nullptr)
        return;
    std::vector<QRect> boxes;
    // The boxes keep the order of the arguments and are not sorted here, so the caller must name
    // the lists from left to right.
    for (const QWidget* list : lists)
        boxes.push_back(list->geometry().translated(-caption->pos()));
    c->setListBoxes(std::move(boxes));
}

QCheckBox* check(QWidget* parent, const QString& objName, const char* caption, platform::Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* c = platform::makeControl<CaptionCheck>(parent, objName, text, b, text);
    return c;
}

QRadioButton* option(QWidget* parent, const QString& objName, const char* caption, platform::Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* o = platform::makeControl<platform::WrapOption>(parent, objName, text, b, text);
    return o;
}

void groupOptions(QWidget* owner, std::initializer_list<QRadioButton*> buttons)
{
    // The group is a child of `owner` and is deleted with it; it does not own the buttons, which
    // stay with their parents.
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QRadioButton* b : buttons)
        group->addButton(b);
}

QComboBox* combo(QWidget* parent, const QString& objName, const QString& accessible, platform::Box b)
{
    auto* c = platform::makeControl<QComboBox>(parent, objName, accessible, b);
    c->setEditable(false);
    // A list with more than 12 entries scrolls.
    c->setMaxVisibleItems(12);
    return c;
}

QLineEdit* textBox(QWidget* parent, const QString& objName, const QString& accessible, platform::Box b)
{
    auto* t = platform::makeControl<QLineEdit>(parent, objName, accessible, b);
    return t;
}

QPushButton* button(QWidget* parent, const QString& objName, const char* caption, platform::Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* p = platform::makeControl<QPushButton>(parent, objName, text, b, text);
    // Push buttons in a Qt dialog are auto-default, so Enter pressed in a text box could click one
    // of them. Switching this off leaves Enter to a button explicitly made the default.
    p->setAutoDefault(false);
    return p;
}

platform::ColourButton* colourButton(QWidget* parent, const QString& objName, const QString& accessible,
                                     platform::Box b, uint32_t colour)
{
    auto* p = platform::makeControl<platform::ColourButton>(parent, objName, accessible, b);
    p->setAutoDefault(false);
    p->setColour(colour);
    return p;
}

platform::Frame* frame(QWidget* parent, const QString& objName, const char* caption, platform::Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* f = platform::makeControl<platform::Frame>(parent, objName, text, b, text);
    // Frames stacked on one another (the sound page's sub-pages) hide what lies behind;
    // the text boxes inside keep their own white.
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    f->setPalette(pal);
    // A child widget does not fill its background by itself; without this the palette colour set
    // above would not cover the frames behind.
    f->setAutoFillBackground(true);
    if (text.isEmpty())
        f->setFrameStyle(QFrame::Box | QFrame::Sunken); // an etched border without a caption
    return f;
}
