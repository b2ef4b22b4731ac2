// "データ送り" / "データ戻し" and "表示消去".
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/AppError.h"
#include "platform/qt/Controls.h"
#include "platform/runtime/Services.h"
#include "route/DataIo.h"
#include "route/Stepping.h"
#include "settings/frmOption.h"
#include "sound/mdlQ_Tape.h"
#include "sound/mdlSndAPI.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The step or restore has happened; the board shows what it could, and the user learns why
// not more.
void frmCtl::presentOrReport(int16_t row)
{
    try {
        DispData(row);
    } catch (const platform::AppError& e) {
        platform::msgBox(e.description(), AppWindows::title(), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    }
}

void frmCtl::Command2_Click(int index)
{
    DataIo& fares = app_.data();
    const std::optional<int16_t> to = stepTarget(fares.CurrentRow, fares.RowCount, index);
    if (!to)
        return;
    fares.CurrentRow = *to;

    frmOption& opt = app_.option();
    auto text = [&opt](int box) { return opt.txtSelectSound[static_cast<size_t>(box)]->text().toStdString(); };
    const int column = opt.Combo1->currentIndex() + 1;
    const int16_t code = column >= 1 && column <= kFareCount ? fares.Row(fares.CurrentRow).Fares(column) : int16_t{0};
    if (const auto sound = stepSound(opt.Option2[0]->isChecked(), text(7), code, {text(8), text(9), text(10)}))
        mdlSndAPI::PlaySoundFile(*sound, "S2", opt.Option6[0]->isChecked(), 0);

    presentOrReport(fares.CurrentRow);
}

// The controls that start a step or a route setting; the announcement group is handled apart,
// since restoring enables it only when speech is available.
std::array<QWidget*, 5> frmCtl::lockedWhileErased() const
{
    return {Frame1[0], Frame1[1], Command2[0], Command2[1], Frame6};
}

void frmCtl::Check1_Click()
{
    Form1& board = app_.form1();
    if (Check1->isChecked()) {
        board.ChimeiCtl->SetChimei("");
        for (Q_Degit* d : board.FareDigits())
            d->ResetDegit(false);
        board.Timer1->stop();
        board.TimeDegit[0]->setValue(DegitValue(std::string()));
        board.TimeDegit[1]->setValue(DegitValue(std::string()));
        for (QWidget* w : lockedWhileErased())
            w->setEnabled(false);
        grpQ_Tape->setEnabled(false);
        return;
    }
    for (QWidget* w : lockedWhileErased())
        w->setEnabled(true);
    if (board.TimeDegit[0]->isVisible())
        board.Timer1->start();
    grpQ_Tape->setEnabled(mdlQ_Tape::SpeechAvailable());
    presentOrReport(app_.data().CurrentRow);
}
