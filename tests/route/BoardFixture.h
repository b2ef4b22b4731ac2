#pragma once
// The program's windows on the offscreen platform with doubles for every service, a fare
// folder of routes made for the test, and shorthands to set a route and read the board.
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/qt/Controls.h"
#include "platform/runtime/Override.h"
#include "route/DataIo.h"
#include "route/FareFile.h"
#include "route/frmCtl.h"
#include "settings/frmOption.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FakeSoundMixer.h"
#include "tests/support/TempDir.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace testing_support {

/// A route of n stops: row r has ticket number r and Fares(k) = 100 + 10 * (r - k) for k <= r.
inline std::vector<FareRow> fareRoute(int n)
{
    std::vector<FareRow> rows(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) {
        FareRow& row = rows[static_cast<size_t>(r - 1)];
        row.StopName = "停留所" + std::to_string(r);
        row.TicketNumber = static_cast<int16_t>(r);
        for (int k = 1; k <= r && k <= kFareCount; ++k)
            row.Fares(k) = static_cast<int16_t>(100 + 10 * (r - k));
    }
    return rows;
}

class BoardTest : public ::testing::Test {
protected:
    BoardTest() { app.option().Text2[0]->setText(QString::fromStdString(dir.path())); }

    /// Writes <route>.hy3 and sets that route from the keypad at the section.
    void setRoute(const std::string& route, int section, const std::vector<FareRow>& rows)
    {
        writeFareFile(dir.file(std::to_string(std::stoi(route)) + ".hy3"), rows);
        ctl().Label2[0]->setText(QString::fromStdString(route));
        ctl().Label2[2]->setText(QString::number(section));
        ctl().Command1_Click(1);
    }
    frmCtl& ctl() { return app.ctl(); }
    Form1& board() { return app.form1(); }
    frmOption& opt() { return app.option(); }
    DegitValue digit(int k) { return board().Degit[static_cast<size_t>(k)]->Value(); }

    platform::Override<std::string> exe_{platform::services().exePath, "/opt/board/TVN-30"};
    FakeServices fakes;
    FakeSoundMixer mixer;
    TempDir dir;
    AppWindows app;
};

} // namespace testing_support
