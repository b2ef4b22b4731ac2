#pragma once
// The run's three windows and the fare data, living for the whole run. A window is created
// the first time it is asked for, as the start-up order relies on.
#include <memory>
#include <string>

class DataIo;
class Form1;
class frmCtl;
class frmOption;

class AppWindows {
public:
    AppWindows();
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    DataIo& data();
    /// The display panel window.
    Form1& form1();
    /// The control panel window; its load handler runs when it is first shown.
    frmCtl& ctl();
    /// The options dialog, created hidden and loaded at first use.
    frmOption& option();
    bool optionExists() const { return option_ != nullptr; }

    /// The title of the application's message boxes: the executable's base name.
    static std::string title();

private:
    std::unique_ptr<DataIo> data_;
    std::unique_ptr<frmOption> option_;
    std::unique_ptr<frmCtl> ctl_;
    std::unique_ptr<Form1> form1_;
};
