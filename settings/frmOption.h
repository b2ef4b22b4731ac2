#pragma once
// The options dialog "オプション": six pages of settings chosen by the buttons on its left.
// Its controls are the live settings: the other windows read them when they need them.
#include <QDialog>
#include <array>
#include <string>

class AppWindows;
class QLabel;
class QLineEdit;
class QPushButton;
class QButtonGroup;
namespace platform { class Frame; class WrapButton; }

class frmOption : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 638;
    static constexpr int kHeight = 374;

    explicit frmOption(AppWindows& app);
    ~frmOption() override;

    /// Load handler, run once at creation: fills the lists.
    void Form_Load();
    /// Shows the dialog modally until OK hides it.
    void ShowModal();

    void Option1_Click(int index);
    void Command3_Click(int index);
    void Command10_Click(int index);
    void Command4_Click();
    /// The folder chooser; the default path is accepted and not used.
    std::string GetPathString(const std::string& strDefPath);

    // Page selector, OK, page frames.
    std::array<platform::WrapButton*, 6> Option1{};
    QPushButton* Command4 = nullptr;
    std::array<platform::Frame*, 6> Frame1{};
    // Page 0: data folders.
    std::array<QLabel*, 2> Label3{};
    std::array<QLineEdit*, 2> Text2{};
    std::array<QPushButton*, 2> Command3{};
    std::array<QPushButton*, 2> Command10{};

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildFoldersPage();

    AppWindows& app_;
    QButtonGroup* pageGroup_ = nullptr;
};
