#pragma once
// The display panel window: the simulated fare board, borderless with rounded corners.
#include <QWidget>

class AppWindows;

class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 614;
    static constexpr int kHeight = 263;

    explicit Form1(AppWindows& app);

    /// Start-up: creates and places the other windows, shapes this one, loads the settings.
    void Form_Load();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    AppWindows& app_;
};
