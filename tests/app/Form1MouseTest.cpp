// Which presses on the display window drag it: its face and the labels on it, not the fare
// digits or the stop-name display, which take their own mouse input.
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "reslib/Dialogs.h"
#include "tests/support/FakeServices.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

using testing_support::FakeServices;

namespace {

class Form1Mouse : public ::testing::Test {
protected:
    Form1Mouse()
    {
        board().move(100, 100);
        board().show();
    }
    ~Form1Mouse() override
    {
        if (QWidget* g = QWidget::mouseGrabber()) g->releaseMouse();
    }
    Form1& board() { return app.form1(); }

    // A mouse event as the window system delivers it to the widget under the pointer.
    static void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, const QPoint& at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, {});
        QApplication::sendEvent(w, &e);
    }
    static void moveHeld(QWidget* w, const QPoint& at, Qt::MouseButtons held)
    {
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, held, {});
        QApplication::sendEvent(w, &e);
    }
    // Whether a left press (and a double-click) on the widget, then a motion with the button
    // held, started dragging the board.
    bool pressDrags(QWidget* w)
    {
        const QPoint at(w->width() / 2, w->height() / 2);
        send(w, QEvent::MouseButtonPress, Qt::LeftButton, at);
        moveHeld(w, at + QPoint(1, 0), Qt::LeftButton);
        const bool drags = QWidget::mouseGrabber() == &board();
        send(w, QEvent::MouseButtonRelease, Qt::LeftButton, at);
        send(w, QEvent::MouseButtonDblClick, Qt::LeftButton, at);
        moveHeld(w, at + QPoint(1, 0), Qt::LeftButton);
        const bool dblDrags = QWidget::mouseGrabber() == &board();
        send(w, QEvent::MouseButtonRelease, Qt::LeftButton, at);
        return drags || dblDrags;
    }

    platform::Override<std::string> exe_{platform::services().exePath, "/opt/board/TVN-30"};
    FakeServices fakes;
    AppWindows app;
    int formatDialogs = 0;
    platform::Override<reslib::FormatDialogFn> formatDialog_{
        reslib::dialogs().format, [this](QWidget*, int16_t, int16_t&, int16_t&, int16_t&) {
            ++formatDialogs;
            return 0;
        }};
};

} // namespace

TEST_F(Form1Mouse, TheFaceDragsTheBoardTheDigitsAndTheNameDoNot)
{
    // The face: the board follows the mouse while the button is held.
    send(&board(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 100));
    moveHeld(&board(), QPoint(15, 110), Qt::LeftButton);
    ASSERT_EQ(QWidget::mouseGrabber(), &board());
    EXPECT_EQ(board().pos(), QPoint(110, 110));
    moveHeld(&board(), QPoint(35, 120), Qt::LeftButton); // the board has moved under the pointer
    EXPECT_EQ(board().pos(), QPoint(140, 130));
    send(&board(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(45, 130));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    EXPECT_TRUE(pressDrags(board().lblSeiriNum[12]));
    EXPECT_FALSE(pressDrags(board().Degit[12]));
    EXPECT_EQ(formatDialogs, 1); // the digit's double-click is its own
    EXPECT_FALSE(pressDrags(board().ChimeiCtl));

    // Another button on the face does nothing.
    send(&board(), QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 100));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    send(&board(), QEvent::MouseButtonRelease, Qt::RightButton, QPoint(5, 100));
}

TEST_F(Form1Mouse, AClickReleasedBeforeAnyMotionStartsNoDrag)
{
    // A short click, or one handled after its release (input waits during the lamp test):
    // the release comes before any motion, and the pointer moves on with no button held.
    send(&board(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 100));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "nothing moves before the pointer does";
    send(&board(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 100));
    moveHeld(&board(), QPoint(60, 150), Qt::NoButton);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(board().pos(), QPoint(100, 100));
}
