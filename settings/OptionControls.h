#pragma once
// The options dialog's kinds of control, made through platform::makeControl: each gets its
// object name, its accessible name, its caption and its place (relative to the page or frame
// it sits in), and the look the dialog gives that kind.
#include "platform/qt/Controls.h"

#include <QString>
#include <cstdint>
#include <array>
#include <cstddef>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

/// "Label4(1)" for an index of 0 or more, else the plain name.
QString name(const char* base, int index = -1);

/// A label; in a box of two lines or more its caption wraps when it does not fit on one line.
QLabel* label(QWidget* parent, const QString& objName, const char* caption, platform::Box b);
/// Lays a label's caption out around the list that sits on top of it (blank runs leave its room).
void flowAroundList(QLabel* caption, const QWidget* list);
/// Lays a check box's caption out around the lists that sit on its blank runs, left to right.
void flowAroundLists(QCheckBox* caption, std::initializer_list<const QWidget*> lists);
QCheckBox* check(QWidget* parent, const QString& objName, const char* caption, platform::Box b);
/// An option button (round indicator) with a caption that may wrap.
QRadioButton* option(QWidget* parent, const QString& objName, const char* caption, platform::Box b);
/// Makes option buttons one exclusive group. Buttons that merely share a parent are not
/// enough: Qt also counts the option buttons of frames inside that parent.
void groupOptions(QWidget* owner, std::initializer_list<QRadioButton*> buttons);
/// A drop-down list with fixed entries (no typing), nothing selected.
QComboBox* combo(QWidget* parent, const QString& objName, const QString& accessible, platform::Box b);
QLineEdit* textBox(QWidget* parent, const QString& objName, const QString& accessible, platform::Box b);
QPushButton* button(QWidget* parent, const QString& objName, const char* caption, platform::Box b);
/// A button whose face shows a colour (0x00BBGGRR) and no caption.
platform::ColourButton* colourButton(QWidget* parent, const QString& objName, const QString& accessible, platform::Box b,
                                     uint32_t colour);
/// A frame, with or without a caption, in the dialog's background colour.
platform::Frame* frame(QWidget* parent, const QString& objName, const char* caption, platform::Box b);

/// Brings page `front` of stacked pages in front. The pages behind are hidden, not only covered,
/// so that Tab never moves the focus onto a control the user cannot see.
template <std::size_t N>
void showInFront(const std::array<platform::Frame*, N>& pages, std::size_t front)
{
    for (std::size_t i = 0; i < N; ++i)
        if (i != front)
            pages[i]->hide();
    pages[front]->show();
    pages[front]->raise();
}
