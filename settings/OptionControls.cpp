#include "settings/OptionControls.h"

#include "platform/Controls.h"
#include "platform/WrapOption.h"
#include "settings/CaptionCheck.h"
#include "settings/CaptionLabel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::nameControl;
using platform::place;

QString name(const char* base, int index)
{
    return index >= 0 ? platform::indexedName(base, index) : QString::fromLatin1(base);
}

QLabel* label(QWidget* parent, const QString& objName, const char* caption, Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* l = new CaptionLabel(text, parent);
    nameControl(l, objName, text);
    place(l, b.x, b.y, b.w, b.h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Boxes of two lines or more wrap; a one-line box clips what does not fit.
    l->setWordWrap(b.h >= 24);
    return l;
}

void flowAroundList(QLabel* caption, const QWidget* list)
{
    if (auto* l = qobject_cast<CaptionLabel*>(caption))
        l->setListBox(list->geometry().translated(-caption->pos()));
}

void flowAroundLists(QCheckBox* caption, std::initializer_list<const QWidget*> lists)
{
    auto* c = qobject_cast<CaptionCheck*>(caption);
    if (c == nullptr)
        return;
    std::vector<QRect> boxes;
    for (const QWidget* list : lists)
        boxes.push_back(list->geometry().translated(-caption->pos()));
    c->setListBoxes(std::move(boxes));
}

QCheckBox* check(QWidget* parent, const QString& objName, const char* caption, Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* c = new CaptionCheck(text, parent);
    nameControl(c, objName, text);
    place(c, b.x, b.y, b.w, b.h);
    return c;
}

QRadioButton* option(QWidget* parent, const QString& objName, const char* caption, Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* o = new platform::WrapOption(text, parent);
    nameControl(o, objName, text);
    place(o, b.x, b.y, b.w, b.h);
    return o;
}

void groupOptions(QWidget* owner, std::initializer_list<QRadioButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QRadioButton* b : buttons)
        group->addButton(b);
}

QComboBox* combo(QWidget* parent, const QString& objName, const QString& accessible, Box b)
{
    auto* c = new QComboBox(parent);
    nameControl(c, objName, accessible);
    place(c, b.x, b.y, b.w, b.h);
    c->setEditable(false);
    c->setMaxVisibleItems(12);
    return c;
}

QLineEdit* textBox(QWidget* parent, const QString& objName, const QString& accessible, Box b)
{
    auto* t = new QLineEdit(parent);
    nameControl(t, objName, accessible);
    place(t, b.x, b.y, b.w, b.h);
    return t;
}

QPushButton* button(QWidget* parent, const QString& objName, const char* caption, Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* p = new QPushButton(text, parent);
    nameControl(p, objName, text);
    place(p, b.x, b.y, b.w, b.h);
    p->setAutoDefault(false);
    return p;
}

QPushButton* colourButton(QWidget* parent, const QString& objName, const QString& accessible, Box b,
                          uint32_t colour)
{
    auto* p = new QPushButton(parent);
    nameControl(p, objName, accessible);
    place(p, b.x, b.y, b.w, b.h);
    p->setAutoDefault(false);
    platform::setButtonColor(p, colour);
    return p;
}

platform::Frame* frame(QWidget* parent, const QString& objName, const char* caption, Box b)
{
    const QString text = QString::fromUtf8(caption);
    auto* f = new platform::Frame(parent, text);
    nameControl(f, objName, text);
    place(f, b.x, b.y, b.w, b.h);
    // Frames stacked on one another (the sound page's sub-pages) hide what lies behind;
    // the text boxes inside keep their own white.
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    f->setPalette(pal);
    f->setAutoFillBackground(true);
    if (text.isEmpty())
        f->setFrameStyle(QFrame::Box | QFrame::Sunken); // an etched border without a caption
    return f;
}
