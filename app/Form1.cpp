#include "app/Form1.h"

#include "app/AppWindows.h"
#include "platform/Controls.h"
#include "platform/WindowDrag.h"
#include "route/frmCtl.h"

#include <QCloseEvent>
#include <QMouseEvent>

Form1::Form1(AppWindows& app) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), app_(app)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(kWidth, kHeight);
    platform::setBackColor(this, 0xC0C0C0);
    drag_ = new platform::WindowDrag(this, this);
}

void Form1::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    Form_MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void Form1::Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    if (button == Qt::LeftButton)
        drag_->begin(mapToGlobal(QPoint(x, y)));
}

FormInfo Form1::GetFormInfo() const
{
    return {pixelsToTwips(x()), pixelsToTwips(y())};
}

void Form1::SetFormInfo(const FormInfo& info)
{
    move(twipsToPixels(info.Left), twipsToPixels(info.Top));
}

void Form1::closeEvent(QCloseEvent* e)
{
    // The board has no close box; a request to close it (a window manager's shortcut)
    // goes to the control panel, which asks before ending the run.
    e->ignore();
    app_.ctl().close();
}
