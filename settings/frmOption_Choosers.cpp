// The choosers the pages share: colours for the colour buttons, files for the "..." buttons.
#include "settings/frmOption.h"

#include "platform/qt/Controls.h"
#include "reslib/ColorDialog.h"
#include "reslib/FileDialog.h"
#include "settings/mdlIniIoEx.h"

#include <QPushButton>

void frmOption::GetBtnColor(platform::ColourButton* objBtn)
{
    if (objBtn == nullptr)
        return;
    uint32_t colour = objBtn->colour();
    if (reslib::Vemo3ChooseColor(this, colour, mdlIniIoEx::CustColors()) != 0)
        objBtn->setColour(colour);
}

std::string frmOption::chooseFile(const std::string& filter, const std::string& title)
{
    return reslib::Vemo3FileDlg(this, 0, filter, "", title);
}
