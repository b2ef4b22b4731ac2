#pragma once
// The display panel window: the simulated fare board, borderless with rounded corners.
#include "settings/SettingsRecords.h"

#include <QWidget>

class AppWindows;
namespace platform { class WindowDrag; }

class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 614;
    static constexpr int kHeight = 263;

    explicit Form1(AppWindows& app);

    /// Start-up: creates and places the other windows, shapes this one, loads the settings.
    void Form_Load();
    /// A press on the board's face: the left button drags the window.
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    /// The window's position in the settings file's unit.
    FormInfo GetFormInfo() const;
    /// Moves the window to a stored position.
    void SetFormInfo(const FormInfo& info);

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    AppWindows& app_;
    platform::WindowDrag* drag_ = nullptr;
};
