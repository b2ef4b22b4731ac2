#pragma once
// The options dialog "オプション": six pages of settings chosen by the buttons on its left.
// Its controls are the live settings: the other windows read them when they need them.
#include "settings/PreviewDigit.h"
#include "settings/SettingsRecords.h"

#include <QDialog>
#include <array>
#include <string>

class AppWindows;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace platform { class ColourButton; class Frame; class SelectorButton; }

class frmOption : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 638;
    static constexpr int kHeight = 374;

    explicit frmOption(AppWindows& app);
    ~frmOption() override;

    /// Load handler, run once at creation: fills the lists and dates the fixed ticket date.
    void Form_Load();
    /// Shows the dialog modally until OK hides it.
    void ShowModal();

    void Option1_Click(int index);
    void Command3_Click(int index);
    void Command10_Click(int index);
    void Command4_Click();
    /// The folder chooser; the default path is accepted and not used.
    std::string GetPathString(const std::string& strDefPath);
    /// The colour chooser for one colour button: a choice becomes the button's colour.
    void GetBtnColor(platform::ColourButton* objBtn);
    /// Fills the label-style list with the 12 styles and selects the first.
    void AddComboItem();
    /// Applies the look settings of pages 1 to 3 to the display panel: labels, digit colours,
    /// stop-name display, then the backlight state in force.
    void SetProp();
    /// Every page's controls as the six settings records.
    OptionInfo GetOptionInfo() const;
    /// Puts the six records into the controls, with the reactions of a user's clicks, and
    /// re-applies the backlight state; throws AppError for a value a control refuses.
    void SetOptionInfo(const OptionInfo& info);

    // Page 1: enabling rules, colour and image choosers.
    void Check1_Click();
    void Option3_Click(int index);
    void Command5_Click(int index);
    void Command6_Click(int index);
    // Page 2.
    void Command8_Click(int index);
    void Check3_Click(int index);
    // Page 3.
    void Command9_Click(int index);
    // Page 4: sub-page selector and sound file choosers.
    void Option5_Click(int index);
    void cmdSelectSound_Click(int index);
    // Page 5.
    void chkUseSeiriPrev_Click();
    /// Loads what the plug-in file can print into the page, its company names into the control
    /// panel's list and its ticket size into the preview picture; 0 when the name is empty or
    /// the file is no plug-in (nothing changes then).
    int SetPlgin(const std::string& strFileName);
    void Command1_Click();
    void Command11_Click();
    void Command7_Click();

    // Page selector, OK, page frames.
    std::array<platform::SelectorButton*, 6> Option1{};
    QPushButton* Command4 = nullptr;
    std::array<platform::Frame*, 6> Frame1{};
    // Page 0: data folders.
    std::array<QLabel*, 2> Label3{};
    std::array<QLineEdit*, 2> Text2{};
    std::array<QPushButton*, 2> Command3{};
    std::array<QPushButton*, 2> Command10{};
    // Page 1: panel and ticket-number display (Label4 uses 1..5, Label5 index 1).
    QCheckBox* Check1 = nullptr;
    platform::Frame* Frame3 = nullptr;
    QLabel* Label15 = nullptr;
    std::array<QLabel*, 6> Label4{};
    std::array<platform::ColourButton*, 3> Command5{};
    QComboBox* Combo2 = nullptr;
    QCheckBox* Check2 = nullptr;
    platform::Frame* Frame4 = nullptr;
    std::array<QRadioButton*, 8> Option3{};
    std::array<platform::Frame*, 3> Frame6{};
    std::array<QLineEdit*, 3> txtSelectPanel{};
    std::array<QPushButton*, 3> Command6{};
    QLabel* Label12 = nullptr;
    std::array<QLabel*, 2> Label5{};
    // Page 2: digit colours and information digits.
    std::array<platform::Frame*, 2> Frame5{};
    std::array<QLabel*, 4> Label6{};
    std::array<platform::ColourButton*, 3> Command8{};
    PreviewDigit* Q_Degit1 = nullptr;
    std::array<QCheckBox*, 5> Check3{};
    std::array<QComboBox*, 5> Combo4{};
    QLabel* Label7 = nullptr;
    // Page 3: stop-name display.
    platform::Frame* Frame11 = nullptr;
    platform::Frame* Frame12 = nullptr;
    std::array<QLabel*, 3> Label8{};
    std::array<platform::ColourButton*, 3> Command9{};
    QLabel* Label9 = nullptr;
    QComboBox* Combo3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QLabel* Label17 = nullptr;
    QComboBox* Combo6 = nullptr;
    QLabel* Label16 = nullptr;
    QComboBox* Combo5 = nullptr;
    QCheckBox* Check5 = nullptr;
    // Page 4: sounds (Label1 uses 0..5, 7, 9..11; the sound files 0, 1, 3..10).
    std::array<QLabel*, 12> Label1{};
    std::array<QLineEdit*, 11> txtSelectSound{};
    std::array<QPushButton*, 11> cmdSelectSound{};
    std::array<platform::SelectorButton*, 2> Option5{};
    std::array<platform::Frame*, 2> Frame2{};
    platform::Frame* Frame8 = nullptr;
    platform::Frame* Frame9 = nullptr;
    std::array<QRadioButton*, 2> Option6{};
    std::array<QRadioButton*, 2> Option7{};
    std::array<QRadioButton*, 4> Option2{};
    QComboBox* Combo1 = nullptr;
    // Page 5: ticket preview.
    QCheckBox* chkUseSeiriPrev = nullptr;
    platform::Frame* Frame10 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtSeiriPlgDir = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command11 = nullptr;
    QLabel* Label11 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label13 = nullptr;
    QPlainTextEdit* txtPlginComment = nullptr;
    platform::Frame* Frame7 = nullptr;
    std::array<QRadioButton*, 3> Option4{};
    QLabel* Label14 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Command7 = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildFoldersPage();
    void buildPanelPage();
    void buildDigitPage();
    void buildChimeiPage();
    void buildSoundPage();
    void buildSoundSubPages();
    void buildTicketPage();
    /// A file chooser on this dialog; the chosen path, or empty when cancelled.
    std::string chooseFile(const std::string& filter, const std::string& title);

    AppWindows& app_;
    QButtonGroup* pageGroup_ = nullptr;
    QButtonGroup* soundPageGroup_ = nullptr;
};
