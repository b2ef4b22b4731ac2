// Presenting one row of the fare table on the board.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/Clock.h"
#include "platform/qt/PictureBox.h"
#include "platform/runtime/Services.h"
#include "reslib/PluginHost.h"
#include "route/DataIo.h"
#include "route/Presentation.h"
#include "settings/frmOption.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Turns a list position into a number counted from 1: the first entry gives 1, the fifth gives 5.
// With nothing selected Qt reports -1, which becomes 0.
int slotOf(const QComboBox* list) { return list->currentIndex() + 1; }

// Takes a snapshot of the option controls, so infoDigitWrites works on plain values. It is taken
// anew for each row, so changed options apply from the next row presented.
InfoDigits infoDigitsOf(const frmOption& o)
{
    InfoDigits i;
    i.showSequence = o.Check3[0]->isChecked();
    i.sequenceSlot = slotOf(o.Combo4[0]);
    i.countFromZero = o.Check3[4]->isChecked();
    i.showTicket = o.Check3[1]->isChecked();
    i.ticketSlot = slotOf(o.Combo4[1]);
    i.showRoute = o.Check3[2]->isChecked();
    i.routeSlot = slotOf(o.Combo4[2]);
    i.showColumn = o.Check3[3]->isChecked();
    i.columnSlot = slotOf(o.Combo4[3]);
    i.column = slotOf(o.Combo4[4]);
    return i;
}

} // namespace

void frmCtl::DispData(int16_t row)
{
    DataIo& fares = app_.data();
    const FareRow& r = fares.Row(row);
    Form1& board = app_.form1();
    frmOption& opt = app_.option();

    // Sections below StartSection are not written and keep what they showed. With StartSection 28
    // only digits 28, 29 and 30 are set; above 30 the loop does nothing.
    for (int k = fares.StartSection; k <= 30; ++k) {
        const int16_t f = presentedFare(r.Fares(k), Check2->isChecked());
        board.FareDigit(k)->setValue(DegitValue(static_cast<int>(f)));
    }

    for (const DigitWrite& w : infoDigitWrites(infoDigitsOf(opt), row, r, fares.RouteText)) {
        // Checked while the slot is still signed: a negative one cast to size_t would become a
        // huge index.
        if (w.slot < 0 || w.slot > 30)
            continue;
        board.Degit[static_cast<size_t>(w.slot)]->setValue(w.value);
    }

    // These are the option dialog's buttons, not the panel's backlight buttons of the same name.
    // Fixed is the fallback when neither of the first two is checked.
    const DatePolicy policy = opt.Option4[0]->isChecked()   ? DatePolicy::SystemDateNow
                                     : opt.Option4[1]->isChecked() ? DatePolicy::RouteSetDate
                                                                   : DatePolicy::Fixed;
    // All three candidate dates are passed and the policy picks one. RouteSetDate is the date
    // Command1_Click stored at the last reset.
    const std::string date = ticketDate(policy, platform::formatMonthDayYear(platform::now()), RouteSetDate,
                                               opt.Label10->text().toStdString());

    // Cleared before the option is tested, so with the preview off the picture ends up blank
    // instead of keeping the previous row's ticket.
    picSeirikenPrev->clear();
    if (opt.chkUseSeiriPrev->isChecked())
        reslib::Vemo4_DrawSeiriken(opt.txtSeiriPlgDir->text().toStdString(), &picSeirikenPrev->image(), r.StopName, date,
                                   platform::formatTime(platform::now()), routeNumberValue(fares.RouteText),
                                   r.TicketNumber, row, static_cast<int16_t>(Combo1->currentIndex()));
    // The ticket is drawn straight into the image, which the widget does not notice by itself;
    // this asks for the repaint.
    picSeirikenPrev->update();

    platform::waitService().doEvents();

    ChimeiCtl_C2* chimei = board.ChimeiCtl;
    const int16_t mode = static_cast<int16_t>(opt.Combo6->currentIndex());
    const auto shown = static_cast<int16_t>(tsugiwaModeForRow(row, mode));
    // The row's mode must be in place before SetChimei, since the name is set under it. It may
    // differ from the option's mode for this row alone.
    chimei->setTsugiwaMode(shown);
    chimei->SetChimei(r.StopName);
    if (shown != mode)
        chimei->setTsugiwaMode(mode); // the option's mode holds again from the next row on
}
