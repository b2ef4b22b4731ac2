#pragma once
// The display panel window: the simulated fare board, borderless with rounded corners, its
// face a picture, carrying the ticket-number labels, the fare digits and the stop-name display.
#include "settings/SettingsRecords.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <span>

class AppWindows;
class ChimeiCtl_C2;
class Q_Degit;
class QLabel;
class QTimer;
namespace platform { class WindowDrag; }

class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 614;
    static constexpr int kHeight = 263;

    explicit Form1(AppWindows& app);
    ~Form1() override;

    /// Start-up: creates and places the other windows, shapes this one, loads the settings.
    void Form_Load();
    /// A press on the board's face: the left button drags the window.
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    /// A double-click on fare digit `index`: its format dialog, applied to all 30 digits.
    void Degit_DblClick(int index);
    /// The clock's tick: hours and minutes into the two clock digits.
    void Timer1_Timer();
    /// The window's position in the settings file's unit.
    FormInfo GetFormInfo() const;
    /// Moves the window to a stored position.
    void SetFormInfo(const FormInfo& info);

    /// The face picture shown behind the controls, drawn from the top-left, never scaled.
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);

    /// The fare digits Degit(1) to Degit(30), in slot order.
    std::span<Q_Degit* const, 30> FareDigits() const { return std::span(Degit).subspan<1, 30>(); }
    /// The fare digit of slot 1 to 30.
    Q_Degit* FareDigit(int slot) const { return FareDigits()[static_cast<size_t>(slot - 1)]; }
    /// The ticket-number labels lblSeiriNum(1) to lblSeiriNum(30), above their digits.
    std::span<QLabel* const, 30> SeiriLabels() const { return std::span(lblSeiriNum).subspan<1, 30>(); }

    std::array<Q_Degit*, 31> Degit{};
    std::array<QLabel*, 31> lblSeiriNum{};
    ChimeiCtl_C2* ChimeiCtl = nullptr;
    std::array<Q_Degit*, 2> TimeDegit{};
    QTimer* Timer1 = nullptr;
    /// Holders of the three backlight states' built-in pictures.
    std::array<QImage, 3> imgRes{};

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void buildBoard();

    AppWindows& app_;
    platform::WindowDrag* drag_ = nullptr;
    QImage picture_;
    // The position read from the settings file, written back as read while the window stays.
    std::optional<int32_t> readLeft_;
    std::optional<int32_t> readTop_;
};
