#pragma once
// The control panel window "集中操作盤": route entry, stepping, backlight, options.
#include "settings/SettingsRecords.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class AppWindows;
class QComboBox;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QScrollBar;
class QButtonGroup;
namespace platform { class Frame; class PictureBox; class WrapButton; }

class frmCtl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 353;
    static constexpr int kHeight = 173;

    explicit frmCtl(AppWindows& app);
    ~frmCtl() override;

    /// Shows the window, running its load handler the first time.
    void Show();
    /// Load handler: the display window's caption, the rounded keypad keys, the speech engine.
    void Form_Load();
    /// The closing question; sets cancel to keep the run.
    void Form_QueryUnload(bool& cancel, int unloadMode);

    // Route entry and reset.
    void Command1_Click(int index);
    void CommandButton1_Click(int index);
    void List2_Click(int index);
    void List3_Click(int index);
    void Frame1_DblClick(int index);
    // Presentation, stepping, erase.
    /// Shows row `row` of the fare table on the board; throws AppError (overflow, range).
    void DispData(int16_t row);
    void Command2_Click(int index);
    void Check1_Click();
    // The announcement tape's buttons.
    void cmdTapeNext_Click();
    void cmdTapeBack_Click();
    void cmdTapeStop_Click();
    void cmdTapeSet_Click();

    // "設定...", "ﾊﾞｰｼﾞｮﾝ", the preview toggle and its copy menu, the sliders.
    void Command4_Click();
    void Command8_Click();
    void Check4_Click();
    void HScroll1_Change(int index);
    void picSeirikenPrev_MouseDown(Qt::MouseButton button, const QPoint& pos);
    void MnuHideCopy_Click();
    /// The panel's state for the settings file.
    CtrlDataInfo GetCtrlDataInfo() const;
    /// Restores a stored state; throws AppError for a value a control refuses.
    void SetCtrlDataInfo(const CtrlDataInfo& info);
    /// The version box text: model, version, service release.
    static std::string VersionText();
    /// The backlight switch to state 0 (OFF), 1 (ON1) or 2 (ON2): that state's panel picture
    /// and label colour from the options dialog; any other state blackens the labels only.
    void Option4_Click(int state);
    /// The selected backlight state: 0 when OFF is selected, else 1 when ON1 is, else 2.
    int16_t SelectedBacklight() const;

    enum class Keypad { Route, Section };

    // Entry panels: 0 the lists, 1 the keypad.
    std::array<platform::Frame*, 2> Frame1{};
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    std::array<QListWidget*, 5> List2{};
    QWidget* Picture1 = nullptr;
    std::array<QListWidget*, 3> List3{};
    std::array<QPushButton*, 2> Command1{};
    QLabel* Label9 = nullptr;
    std::array<QLabel*, 3> Label2{};
    std::array<QPushButton*, 12> CommandButton1{};
    QPushButton* Command4 = nullptr;
    // Stepping and erase.
    QPushButton* Check1 = nullptr;
    std::array<platform::WrapButton*, 2> Command2{};
    // Announcement group.
    platform::Frame* grpQ_Tape = nullptr;
    platform::WrapButton* cmdTapeBack = nullptr;
    platform::WrapButton* cmdTapeNext = nullptr;
    QPushButton* cmdTapeStop = nullptr;
    QPushButton* cmdTapeSet = nullptr;
    // Backlight.
    platform::Frame* Frame2 = nullptr;
    std::array<QPushButton*, 3> Option4{};
    // Scrolling and late-night fares.
    platform::Frame* Frame6 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QScrollBar*, 2> HScroll1{};
    std::array<QLabel*, 2> Label1{};
    QCheckBox* Check2 = nullptr;
    QPushButton* Command8 = nullptr;
    // Ticket preview.
    QPushButton* Check4 = nullptr;
    QLabel* Label4 = nullptr;
    platform::PictureBox* picSeirikenPrev = nullptr;
    QComboBox* Combo1 = nullptr;
    QMenu* MnuHide = nullptr;
    QAction* MnuHideCopy = nullptr;

    Keypad KeypadTarget = Keypad::Section;
    int16_t BackPanel = 0;
    int16_t SavedTsugiwaMode = 0;
    std::string RouteSetDate;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildListPanel();
    void buildKeypadPanel();
    void buildStepControls();
    void buildSideControls();
    void buildPreview();
    void connectBacklight();
    void connectTape();
    void showRouteMessage(const std::string& text);
    std::string routeFromLists() const;
    /// Plays the sound of the options' sound box `box` on "S1", without waiting.
    void playOptionSound(int box);
    std::array<QWidget*, 5> lockedWhileErased() const;
    /// DispData, with an error shown to the user instead of passed on.
    void presentOrReport(int16_t row);
    std::string sectionFromLists() const;

    AppWindows& app_;
    // The position read from the settings file, written back as read while the window stays.
    std::optional<int32_t> readLeft_;
    std::optional<int32_t> readTop_;
    bool loaded_ = false;
    bool closing_ = false;
};
