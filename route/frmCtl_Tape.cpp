// The announcement buttons "送り", "戻し", "■" and "調整".
#include "route/frmCtl.h"

#include "platform/qt/Controls.h"
#include "sound/mdlQ_Tape.h"

#include <QPushButton>

void frmCtl::connectTape()
{
    connect(cmdTapeNext, &QPushButton::clicked, this, [this] { cmdTapeNext_Click(); });
    connect(cmdTapeBack, &QPushButton::clicked, this, [this] { cmdTapeBack_Click(); });
    connect(cmdTapeStop, &QPushButton::clicked, this, [this] { cmdTapeStop_Click(); });
    connect(cmdTapeSet, &QPushButton::clicked, this, [this] { cmdTapeSet_Click(); });
}

// A linked entry steps the fares too; the flag is read where the tape stands after its step,
// also when the step was refused at either end.
void frmCtl::cmdTapeNext_Click()
{
    mdlQ_Tape::TapeNext(app_);
    if (mdlQ_Tape::GetLinkFlag(mdlQ_Tape::GetTapePos()) == 1)
        Command2_Click(1);
}

void frmCtl::cmdTapeBack_Click()
{
    mdlQ_Tape::TapeBack(app_);
    if (mdlQ_Tape::GetLinkFlag(mdlQ_Tape::GetTapePos()) == 1)
        Command2_Click(0);
}

void frmCtl::cmdTapeStop_Click() { mdlQ_Tape::StopSpeech(); }

void frmCtl::cmdTapeSet_Click() { mdlQ_Tape::ShowVoiceDialog(this); }
