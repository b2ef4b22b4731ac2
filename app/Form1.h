#pragma once
// The display panel window: the simulated fare board, borderless with rounded corners, its
// face a picture, carrying the ticket-number labels, the fare digits and the stop-name display.
#include "app/BoardKeys.h"
#include "settings/SettingsRecords.h"
#include "settings/ViewChoices.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <span>

class AppWindows;
class BoardAutoRun;
class BoardCanvas;
class ChimeiCtl_C2;
class QAction;
class QMenu;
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

    // The board drawn larger, full screen, its menu and keys, and the automatic run: additions
    // of this program (Form1_Zoom.cpp, Form1_Keys.cpp, Form1_AutoRun.cpp, Form1_Picture.cpp).

    /// The factor the board is drawn at in its window, 1 to 4.
    int Zoom() const { return view_.zoom; }
    /// Draws the board at `factor` (brought into 1 to 4), leaving the full screen; kept.
    void setZoom(int factor);
    bool FullScreen() const { return view_.fullScreen; }
    /// Shows the board on the whole of the screen that holds it, or back in its window; kept.
    void setFullScreen(bool on);
    /// The choices kept from the last run: size, full screen, the automatic run's interval.
    void RestoreView();
    /// The board's right-click menu, at a global position.
    void ShowBoardMenu(const QPoint& at);
    /// The action of a command, as the menu and the keys of both windows share it.
    QAction* BoardAction(BoardCommand command) const;
    /// Starts the automatic run, or stops it when it runs.
    void ToggleAutoRun();
    bool AutoRunning() const;
    /// The interval of the automatic run in seconds; kept.
    void setAutoRunInterval(int seconds);
    int AutoRunInterval() const { return view_.autoRunIntervalSeconds; }
    /// The board as it is drawn now, at its size on the screen (without the full screen's black).
    QImage BoardPicture() const;
    /// Puts the board's picture on the clipboard.
    void CopyBoardPicture();
    /// Writes the board's picture as PNG; false when it cannot be written.
    bool SaveBoardPicture(const QString& path) const;
    /// The canvas that draws the board larger; null until the board is first drawn larger.
    BoardCanvas* Canvas() const { return canvas_; }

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
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildBoard();
    void buildCommands();
    void buildMenu();
    void runCommand(BoardCommand command);
    void applyView();
    void followScreens();
    void keepView() const;
    void syncCommandChecks();
    void saveBoardPictureAs();

    AppWindows& app_;
    platform::WindowDrag* drag_ = nullptr;
    QImage picture_;
    // The position read from the settings file, written back as read while the window stays.
    std::optional<int32_t> readLeft_;
    std::optional<int32_t> readTop_;
    ViewChoices view_;
    QRect normalGeometry_; // the window's place before the full screen
    BoardCanvas* canvas_ = nullptr;
    QMenu* boardMenu_ = nullptr;
    std::map<BoardCommand, QAction*> actions_;
    QAction* leaveFullScreen_ = nullptr;
    bool followingScreens_ = false;
    bool screensChanged_ = false; // while on the full screen
    std::unique_ptr<BoardAutoRun> autoRun_;
};
