// The reset: route setting from the entered route and section.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "platform/AppError.h"
#include "platform/Services.h"
#include "route/DataIo.h"
#include "route/RouteEntry.h"
#include "settings/frmOption.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr const char* kMsgNoRouteData = "指定した系統のデータがありません...";
}

void frmCtl::showRouteMessage(const std::string& text)
{
    platform::msgBox(text, AppWindows::title(), platform::MsgIcon::None, platform::MsgButtons::Ok);
}

void frmCtl::Command1_Click(int index)
{
    frmOption& opt = app_.option();
    const std::string fareFolder = route::withTrailingSeparator(opt.Text2[0]->text().toStdString());
    const std::string tapeFolder = route::withTrailingSeparator(opt.Text2[1]->text().toStdString());
    (void)tapeFolder;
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
    fares.StartSection = route::startSectionFromText(sectionText);
    const std::string fileName = route::routeFileName(fares.RouteText);

    try {
        const FareLoad load = fares.LoadFareFile(fareFolder + fileName + ".hy3");
        if (!load.loaded) {
            showRouteMessage(load.refusal);
            return;
        }
    } catch (const platform::AppError& e) {
        showRouteMessage(e.number() == platform::err::FileNotFound ? kMsgNoRouteData : e.description());
    }
}
