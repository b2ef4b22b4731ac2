#pragma once
// The control panel window "集中操作盤": route entry, stepping, backlight, options.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

class AppWindows;
class QLabel;
class QListWidget;
class QPushButton;
namespace platform { class Frame; }

class frmCtl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 353;
    static constexpr int kHeight = 173;

    explicit frmCtl(AppWindows& app);
    ~frmCtl() override;

    /// Shows the window, running its load handler the first time.
    void Show();
    /// Load handler: the display window's caption and the rounded keypad keys.
    void Form_Load();
    /// The closing question; sets cancel to keep the run.
    void Form_QueryUnload(bool& cancel, int unloadMode);

    // Route entry and reset.
    void Command1_Click(int index);
    void CommandButton1_Click(int index);
    void List2_Click(int index);
    void List3_Click(int index);
    void Frame1_DblClick(int index);
    // "設定...".
    void Command4_Click();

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

    Keypad KeypadTarget = Keypad::Section;
    int16_t BackPanel = 0;
    int16_t SavedTsugiwaMode = 0;
    std::string RouteSetDate;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildListPanel();
    void buildKeypadPanel();
    void showRouteMessage(const std::string& text);
    std::string routeFromLists() const;
    std::string sectionFromLists() const;

    AppWindows& app_;
    bool loaded_ = false;
    bool closing_ = false;
};
