// The reset: route setting from the entered route and section.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/AppError.h"
#include "platform/qt/Controls.h"
#include "platform/runtime/Clock.h"
#include "platform/files/FileLookup.h"
#include "platform/runtime/Services.h"
#include "route/DataIo.h"
#include "route/RouteEntry.h"
#include "settings/frmOption.h"
#include "sound/mdlQ_Tape.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr const char* kMsgNoRouteData = "指定した系統のデータがありません...";
}

void frmCtl::showRouteMessage(const std::string& text)
{
    platform::msgBox(text, AppWindows::title(), platform::MsgIcon::None, platform::MsgButtons::Ok);
}

// Index 1 takes the entry from the keypad fields, any other from the digit lists. The route's
// announcements and fares are then loaded, the lamp test is run and the current row presented. A
// refused load or an AppError ends in a message.
void frmCtl::Command1_Click(int index)
{
    frmOption& opt = app_.option();
    const std::string fareFolder = withTrailingSeparator(opt.Text2[0]->text().toStdString());
    const std::string tapeFolder = withTrailingSeparator(opt.Text2[1]->text().toStdString());
    playOptionSound(0);

    DataIo& fares = app_.data();
    std::string sectionText;
    if (index == 1) {
        fares.RouteText = Label2[0]->text().toStdString();
        sectionText = Label2[2]->text().toStdString();
    } else {
        fares.RouteText = routeFromLists();
        sectionText = sectionFromLists();
    }
    // The route and start section are stored in the shared fare data before loading, so they stay
    // changed even if the load then fails.
    fares.StartSection = startSectionFromText(sectionText);
    const std::string fileName = routeFileName(fares.RouteText);

    try {
        // The announcements are replaced before the fare file is even looked at.
        mdlQ_Tape::LoadTape(app_, tapeFolder, fileName);
        const FareLoad load = fares.LoadFareFile(platform::findFoldingCase(fareFolder + fileName + ".hy3"));
        // A file that was read but refused brings its own message; a missing file arrives as an
        // AppError instead.
        if (!load.loaded) {
            showRouteMessage(load.refusal);
            return;
        }
        // Lamp test: every segment lit and the banner shown for three seconds.
        Form1& board = app_.form1();
        ChimeiCtl_C2* chimei = board.ChimeiCtl;
        // The test banner is shown in mode 0, so the present mode is kept and put back right after
        // SetChimei.
        SavedTsugiwaMode = chimei->TsugiwaMode();
        chimei->setTsugiwaMode(0);
        chimei->SetChimei("系統設定");
        chimei->setTsugiwaMode(SavedTsugiwaMode);
        for (Q_Degit* d : board.FareDigits())
            d->ResetDegit(true);
        // The lit segments have to be painted before the sleep, or the pause would pass without
        // showing them.
        platform::waitService().doEvents();
        platform::waitService().sleep(3000);
        for (Q_Degit* d : board.FareDigits())
            d->setValue(DegitValue(0));
        // Reached only after a successful load; a failed reset leaves the buttons as they were.
        Command2[0]->setEnabled(true);
        Command2[1]->setEnabled(true);
        Check1->setEnabled(true);
        // Fixes the date for this route setting: the option's own date if its third choice is
        // checked, otherwise today's. DispData may use it for later rows, even after midnight.
        RouteSetDate = opt.Option4[2]->isChecked() ? opt.Label10->text().toStdString()
                                                   : platform::formatMonthDayYear(platform::now());
        chimei->setTsugiwaMode(SavedTsugiwaMode);
        // Comes last because DispData reads the route, the start section and RouteSetDate set
        // above.
        DispData(fares.CurrentRow);
    } catch (const platform::AppError& e) {
        // A file-not-found error from either load gets the no-data message; other errors show
        // their own description.
        showRouteMessage(e.number() == platform::err::FileNotFound ? kMsgNoRouteData : e.description());
    }
}
