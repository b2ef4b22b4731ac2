// OK's apply step: the look settings of pages 1 to 3 onto the display panel.
#include "settings/frmOption.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "panel/mdlModelPanel.h"
#include "platform/qt/Controls.h"
#include "route/frmCtl.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void frmOption::SetProp()
{
    Form1& board = app_.form1();
    frmCtl& ctl = app_.ctl();

    const bool labelsOn = Check1->isChecked();
    for (QLabel* l : board.SeiriLabels())
        l->setVisible(labelsOn);

    // The list position itself is the style number passed on, so the order of the texts
    // AddComboItem adds matters.
    mdlModelPanel::SeirikenNumSet(board, static_cast<int16_t>(Combo2->currentIndex()),
                                  static_cast<int16_t>(Check2->isChecked() ? 1 : 0));

    // Command5 holds the colours for OFF, ON1 and ON2 at 0 to 2, and the selected state must lie
    // in that range: state 2 gives every label the ON2 colour.
    const uint32_t labelColour = Command5[static_cast<size_t>(ctl.SelectedBacklight())]->colour();
    for (QLabel* l : board.SeiriLabels())
        platform::setForeColor(l, labelColour);

    // Read once, so that the fare digits and the clock digits get the same three colours.
    const uint32_t back = Command8[0]->colour(), unlit = Command8[1]->colour(), lit = Command8[2]->colour();
    auto paint = [&](Q_Degit* d) {
        d->setBackColor(back);
        d->setBaseForeColor(unlit);
        d->setDegitForeColor(lit);
    };
    for (Q_Degit* d : board.FareDigits())
        paint(d);
    for (Q_Degit* clock : board.TimeDegit)
        paint(clock);

    ChimeiCtl_C2* name = board.ChimeiCtl;
    name->setBackColor(Command9[0]->colour());
    name->setForeColor(Command9[1]->colour());
    // The font and prefix modes are list positions too: reordering the entries in buildChimeiPage
    // would change what a choice means here.
    name->setFontMode(static_cast<int16_t>(Combo3->currentIndex()));
    name->setFontBold(Check4->isChecked());
    name->setTsugiwaMode(static_cast<int16_t>(Combo6->currentIndex()));
    name->setTsugiwaColor(Command9[2]->colour());
    name->setTsugiwaFontMode(static_cast<int16_t>(Combo5->currentIndex()));
    name->setTsugiwaBold(Check5->isChecked());

    // Passes the current state back in, so its handler runs again after the new settings are in
    // place.
    ctl.Option4_Click(ctl.SelectedBacklight());
}
