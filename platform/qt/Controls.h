#pragma once
// Helpers for the standard controls: names, places, colours, and the few control kinds
// Qt does not have as such (a frame that reports double-clicks, a button with wrapped text).
#include <QFrame>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <utility>

class QLabel;
class QWidget;

namespace platform {

/// "Command2(1)": the object name of an indexed control.
QString indexedName(const char* name, int index);

/// Gives a control its object name and the name screen readers and test tools read. A label
/// named by its own caption reads its caption, also after the caption changes.
void nameControl(QWidget* w, const QString& objectName, const QString& accessibleName);

/// A label that shows a value (an entry, a date): screen readers read the value it shows as
/// its name, and what the value is as its description.
void nameField(QLabel* field, const QString& objectName, const QString& purpose);

/// Places a control at (x, y) in its parent with the given size in pixels.
void place(QWidget* w, int x, int y, int width, int height);

/// Where a control lies in its parent, in pixels.
struct Box {
    int x, y, w, h;
};

/// The one way to make a control: a Control made from args and the parent, named (object name
/// and the name screen readers read) and placed.
template <class Control, class... Args>
Control* makeControl(QWidget* parent, const QString& objectName, const QString& accessibleName, Box box,
                     Args&&... args)
{
    auto* c = new Control(std::forward<Args>(args)..., parent);
    nameControl(c, objectName, accessibleName);
    place(c, box.x, box.y, box.w, box.h);
    return c;
}

/// The one way to make a field, a label that shows a value: made with text, named as a field
/// (nameField) and placed.
QLabel* makeField(QWidget* parent, const QString& objectName, const QString& purpose, Box box,
                  const QString& text = QString());

/// The grey in which every disabled control draws its caption (0x00BBGGRR).
inline constexpr uint32_t kDisabledTextColor = 0x808080;

/// Sets a control's background colour (0x00BBGGRR) and makes it paint it.
void setBackColor(QWidget* w, uint32_t colour);
/// Sets the colour (0x00BBGGRR) in which a control draws its caption while enabled; disabled,
/// it draws it in the disabled grey, as every plain control does. Buttons inside it (a group's)
/// keep their own caption colour.
void setForeColor(QWidget* w, uint32_t colour);
/// A style-sheet rule that gives the controls selected (a type name, "QPushButton") the caption
/// colour (0x00BBGGRR) while enabled and the disabled grey otherwise.
QString captionColourRule(const QString& selector, uint32_t colour);

/// A button whose face shows a colour (0x00BBGGRR), which is the button's value.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    uint32_t colour() const { return colour_; }
    /// Sets the value and paints the face in it.
    void setColour(uint32_t colour);

private:
    uint32_t colour_ = 0;
};

/// A coloured push button with a caption (keypad keys, step buttons).
void setButtonFace(QPushButton* b, uint32_t back, uint32_t fore);

/// A frame, with or without a caption, that tells its owner of double-clicks.
class Frame : public QFrame {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr) : Frame(QString(), parent) {}
    Frame(const QString& caption, QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
};

/// A push button whose caption wraps onto several lines, as a tall page selector needs.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

/// A button of a row or column of choices (an option button with the push-button look): it
/// stays plainly pressed, sunken and darker, while its choice is in front. It never acts as a
/// dialog's default button and shows no default frame; only the pressed one is a tab stop and
/// shows the focus, and the arrow keys press the next or previous one of its group. A caption
/// that does not fit on one line wraps.
class SelectorButton : public QPushButton {
    Q_OBJECT
public:
    SelectorButton(const QString& caption, QWidget* parent);

protected:
    void checkStateSet() override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

} // namespace platform
