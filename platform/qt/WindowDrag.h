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
    /// A left-button press on the surface at global position `at`: the drag starts with the
    /// first motion while the left button is still held, and not at all when it is released first.
    void begin(const QPoint& at);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void start(const QPoint& now);

    QWidget* window_;
    bool pending_ = false;
    bool manual_ = false;
    QPoint pressAt_;
    QPoint grabOffset_;
};

} // namespace platform
