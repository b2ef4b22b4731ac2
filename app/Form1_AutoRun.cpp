// The automatic run: started and stopped from the board's menu or F9 in either window.
#include "app/Form1_AutoRun.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/Clock.h"
#include "platform/qt/Controls.h"
#include "route/DataIo.h"
#include "route/frmCtl.h"
#include "sound/mdlQ_Tape.h"
#include "sound/mdlSndAPI.h"

#include <QApplication>
#include <QPushButton>

BoardAutoRun::BoardAutoRun(AppWindows& app) : app_(app), run_(*this)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { schedule(run_.wake(platform::steadyMs())); });
}

int16_t BoardAutoRun::currentRow() const { return app_.data().CurrentRow; }
int16_t BoardAutoRun::rowCount() const { return app_.data().RowCount; }

bool BoardAutoRun::canStep() const
{
    // As a click could: the forward button enabled (a route set, not erased) and no dialog
    // holding the windows, a message box or the closing question among them.
    const frmCtl& ctl = app_.ctl();
    return ctl.isEnabled() && ctl.Command2[1]->isEnabled() && app_.form1().isEnabled() &&
           !QApplication::activeModalWidget();
}

bool BoardAutoRun::sounding() const
{
    // The announcement, its chime on "S3", and a step sound on "S2".
    return mdlQ_Tape::Speaking() || mdlSndAPI::Sounding("S3") || mdlSndAPI::Sounding("S2");
}

bool BoardAutoRun::tapeHasNext() const
{
    const frmCtl& ctl = app_.ctl();
    return ctl.cmdTapeNext->isEnabled() && mdlQ_Tape::GetTapePos() < mdlQ_Tape::GetTapeCount();
}

void BoardAutoRun::tapeNext() { app_.ctl().cmdTapeNext_Click(); }
void BoardAutoRun::dataNext() { app_.ctl().Command2_Click(1); }

void BoardAutoRun::start()
{
    if (run_.running())
        return;
    watchPanelButtons();
    const int next = run_.start(platform::steadyMs());
    if (next == AutoRun::kEnded)
        return;
    showRunning(true);
    schedule(next);
}

void BoardAutoRun::stop()
{
    if (!run_.running())
        return;
    run_.stop();
    schedule(AutoRun::kEnded);
}

void BoardAutoRun::schedule(int ms)
{
    if (ms == AutoRun::kEnded || !run_.running()) {
        timer_.stop();
        showRunning(false);
        return;
    }
    timer_.start(ms);
}

void BoardAutoRun::watchPanelButtons()
{
    if (watching_)
        return;
    watching_ = true;
    // Push buttons only: the erase, backlight, late-night and preview switches keep working
    // while the board runs.
    for (QPushButton* b : app_.ctl().findChildren<QPushButton*>())
        if (!b->isCheckable())
            connect(b, &QPushButton::clicked, this, [this] { stop(); });
}

void BoardAutoRun::showRunning(bool on)
{
    frmCtl& ctl = app_.ctl();
    if (on && !marked_) {
        title_ = ctl.windowTitle();
        ctl.setWindowTitle(title_ + QStringLiteral(" ― 自動運行中"));
    } else if (!on && marked_) {
        ctl.setWindowTitle(title_);
    }
    marked_ = on;
    emit runningChanged(on);
}

// The window's side.

void Form1::ToggleAutoRun()
{
    if (!autoRun_) {
        autoRun_ = std::make_unique<BoardAutoRun>(app_);
        autoRun_->setIntervalMs(view_.autoRunIntervalSeconds * 1000);
        connect(autoRun_.get(), &BoardAutoRun::runningChanged, this, [this] { syncCommandChecks(); });
    }
    if (autoRun_->running())
        autoRun_->stop();
    else
        autoRun_->start();
    syncCommandChecks();
}

bool Form1::AutoRunning() const { return autoRun_ && autoRun_->running(); }

void Form1::setAutoRunInterval(int seconds)
{
    view_.autoRunIntervalSeconds = seconds;
    if (autoRun_)
        autoRun_->setIntervalMs(seconds * 1000);
    syncCommandChecks();
}
