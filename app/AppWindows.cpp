#include "app/AppWindows.h"

#include "app/Form1.h"
#include "assets/Assets.h"
#include "platform/files/ExePath.h"
#include "route/DataIo.h"
#include "route/frmCtl.h"
#include "settings/frmOption.h"

#include <QApplication>

AppWindows::AppWindows() : data_(std::make_unique<DataIo>())
{
    // Every window and message box shows the icon the desktop's menu shows.
    QApplication::setWindowIcon(programIcon());
}

AppWindows::~AppWindows()
{
    // The display window goes last: the other two read and write its controls.
    option_.reset();
    ctl_.reset();
    form1_.reset();
}

DataIo& AppWindows::data() { return *data_; }

Form1& AppWindows::form1()
{
    if (!form1_)
        form1_ = std::make_unique<Form1>(*this);
    return *form1_;
}

frmCtl& AppWindows::ctl()
{
    if (!ctl_)
        ctl_ = std::make_unique<frmCtl>(*this);
    return *ctl_;
}

frmOption& AppWindows::option()
{
    if (!option_) {
        option_ = std::make_unique<frmOption>(*this);
        option_->Form_Load();
    }
    return *option_;
}

std::string AppWindows::title() { return platform::exeBaseName(); }
