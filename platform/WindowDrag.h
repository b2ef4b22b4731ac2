#pragma once
// Dragging a borderless window by its surface: the window manager moves it where it can,
// otherwise the window follows the mouse itself until the button is released.
#include <QObject>
#include <QPoint>

class QWidget;

namespace platform {

class WindowDrag : public QObject {
    Q_OBJECT
public:
    /// Lets the user drag `window` with the left button on `surface` (the window itself or a child).
    WindowDrag(QWidget* window, QWidget* surface);
    /// Starts a drag now, as a left-button press on the surface at global position `at` does.
    void begin(const QPoint& at);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* window_;
    bool manual_ = false;
    QPoint grabOffset_;
};

} // namespace platform
