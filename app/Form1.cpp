#include "app/Form1.h"

#include "app/AppWindows.h"
#include "platform/Controls.h"
#include "route/frmCtl.h"

#include <QCloseEvent>

Form1::Form1(AppWindows& app) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), app_(app)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(kWidth, kHeight);
    platform::setBackColor(this, 0xC0C0C0);
}

void Form1::closeEvent(QCloseEvent* e)
{
    // The board has no close box; a request to close it (a window manager's shortcut)
    // goes to the control panel, which asks before ending the run.
    e->ignore();
    app_.ctl().close();
}
