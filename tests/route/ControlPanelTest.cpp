/*
 * Drives the control panel of the assembled program through its own widgets and checks what they
 * show. Each test starts with new windows, built after the executable path and the services have
 * been replaced by doubles. Helpers find the parts of a scroll bar and send mouse and key events
 * straight to a widget. Other tests pass settings or places in through the exchange structs and
 * read them back. Stored places count 15 units to a pixel, so 1500 means pixel 100.
 */
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/AppError.h"
#include "platform/qt/Controls.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/Screen.h"
#include "reslib/Dialogs.h"
#include "route/frmCtl.h"
#include "tests/support/FakeServices.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

using testing_support::FakeServices;

namespace {

// A part of a slider, where its style draws it.
QRect sliderPart(QScrollBar* s, QStyle::SubControl part)
{
    // The style works out the rectangles from this option alone, so it has to mirror the slider's
    // present state. Without upsideDown the thumb would be computed at the mirrored place.
    QStyleOptionSlider o;
    o.initFrom(s);
    o.orientation = s->orientation();
    o.minimum = s->minimum();
    o.maximum = s->maximum();
    o.sliderPosition = s->sliderPosition();
    o.sliderValue = s->value();
    o.singleStep = s->singleStep();
    o.pageStep = s->pageStep();
    o.upsideDown = s->invertedAppearance();
    return s->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, s);
}

// Both events are handled before the function returns, so the caller can check the value at once.
// The release matters too: without it the scroll bar would go on treating the part as held down.
void clickAt(QWidget* w, const QPoint& p)
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &release);
}

void pressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Members are built in the order written and destroyed in reverse, so the path and the doubles are
// in place before the windows are constructed and outlast them. Keep app last.
class ControlPanel : public ::testing::Test {
protected:
    platform::Override<std::string> exe_{platform::services().exePath, "/opt/board/TVN-30"};
    FakeServices fakes;
    AppWindows app;
};
} // namespace

// With no route set there is nothing to step through or erase, so both step buttons and Check1
// start disabled.
TEST_F(ControlPanel, StartState)
{
    frmCtl& c = app.ctl();
    EXPECT_EQ(c.size(), QSize(353, 173));
    EXPECT_FALSE(c.Check1->isEnabled());
    EXPECT_FALSE(c.Command2[0]->isEnabled());
    EXPECT_FALSE(c.Command2[1]->isEnabled());
    EXPECT_FALSE(c.grpQ_Tape->isEnabled());
    EXPECT_EQ(c.grpQ_Tape->accessibleName(), "音合使用不可");
    EXPECT_TRUE(c.Option4[0]->isChecked());
    EXPECT_EQ(c.Label1[0]->text(), "1");
    EXPECT_EQ(c.Label1[1]->text(), "0");
    EXPECT_EQ(c.HScroll1[0]->value(), 1);
    EXPECT_EQ(c.HScroll1[1]->value(), 0);
    // The name carries the index in the control array, which tells the buttons apart in failure
    // messages that print it.
    EXPECT_EQ(c.Command2[1]->objectName(), "Command2(1)");
}

// Closing the preview gives a width of 359, not the 353 of the start state, so the narrow width
// depends on whether the preview has been opened before.
TEST_F(ControlPanel, PreviewToggleWidensAndNarrows)
{
    frmCtl& c = app.ctl();
    c.Check4->click();
    EXPECT_EQ(c.width(), 600);
    EXPECT_EQ(c.Check4->text(), "<<");
    EXPECT_EQ(c.Check4->toolTip(), "整理券プレビューを隠します");
    c.Check4->click();
    EXPECT_EQ(c.width(), 359);
    EXPECT_EQ(c.Check4->text(), ">>");
    EXPECT_EQ(c.Check4->toolTip(), "整理券プレビューを開きます");
}

TEST_F(ControlPanel, SlidersShowTheirValues)
{
    frmCtl& c = app.ctl();
    c.HScroll1[0]->setValue(200);
    c.HScroll1[1]->setValue(3000);
    EXPECT_EQ(c.Label1[0]->text(), "200");
    EXPECT_EQ(c.Label1[1]->text(), "3000");
}

TEST_F(ControlPanel, SliderArrowsPagesAndKeysMoveTheThumbTheirWay)
{
    // The largest value is at the left end: whatever points left moves the thumb left,
    // towards the larger values, and the reverse.
    for (QScrollBar* s : app.ctl().HScroll1) {
        // SubLine and AddLine name places here, not directions of change: on these sliders the
        // left arrow raises the value and the right arrow lowers it.
        const QPoint leftArrow = sliderPart(s, QStyle::SC_ScrollBarSubLine).center();
        const QPoint rightArrow = sliderPart(s, QStyle::SC_ScrollBarAddLine).center();
        s->setValue(s->maximum());
        const int largestAt = sliderPart(s, QStyle::SC_ScrollBarSlider).x();
        // Starting from the minimum leaves room for the left click to add one step and for the
        // right click to take it off again.
        s->setValue(s->minimum());
        ASSERT_LT(largestAt, sliderPart(s, QStyle::SC_ScrollBarSlider).x());
        clickAt(s, leftArrow);
        EXPECT_EQ(s->value(), s->minimum() + s->singleStep()) << s->objectName().toStdString();
        clickAt(s, rightArrow);
        EXPECT_EQ(s->value(), s->minimum());

        // Half way along there is room on both sides, so the page and key steps below are not cut
        // off at an end.
        s->setValue(s->maximum() / 2);
        const int mid = s->value();
        // One pixel inside the groove left of the thumb, at half height, hits the page area and
        // neither the arrow nor the thumb.
        clickAt(s, QPoint(sliderPart(s, QStyle::SC_ScrollBarSubPage).left() + 1, s->height() / 2));
        EXPECT_EQ(s->value(), mid + s->pageStep()); // a click beside the thumb pulls it towards the click
        pressKey(s, Qt::Key_Right);
        EXPECT_EQ(s->value(), mid + s->pageStep() - s->singleStep());
        pressKey(s, Qt::Key_Left);
        EXPECT_EQ(s->value(), mid + s->pageStep());
    }
}

TEST_F(ControlPanel, VersionBoxShowsModelAndVersion)
{
    std::string shown;
    int kind = 0;
    // Stands in for the version dialog and only records its arguments, so the click returns
    // without a user. The model in the expected text matches the last part of the path set by the
    // fixture.
    const platform::Override box(reslib::dialogs().version, [&](QWidget*, int k, const std::string& t) { kind = k; shown = t; });
    app.ctl().Command8->click();
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(shown, "機種：TVN-30\r\nバージョン：4.0.0  ServiceRelease 1\r\n\r\n");
}

TEST_F(ControlPanel, CopyPutsThePreviewOnTheClipboard)
{
    frmCtl& c = app.ctl();
    // A plain colour makes the copied content recognisable; the size alone would also match a
    // blank image.
    c.picSeirikenPrev->image().fill(Qt::red);
    c.MnuHideCopy_Click();
    const QImage clip = QGuiApplication::clipboard()->image();
    ASSERT_EQ(clip.size(), QSize(220, 93));
    EXPECT_EQ(clip.pixelColor(10, 10), QColor(Qt::red));
}

TEST_F(ControlPanel, SettingsExchangeRoundTripsAndRefusesBadValues)
{
    frmCtl& c = app.ctl();
    CtrlDataInfo in;
    in.BackPanel = 1;
    in.ScrollSpeed = 300;
    in.ScrollStartWait = 1500;
    in.LateNight = 1;
    in.PreviewOpen = 1;
    // 150 pixels become 2250 units and 40 pixels become 600, the numbers expected back below.
    in.Left = 150 * 15;
    in.Top = 40 * 15;
    c.SetCtrlDataInfo(in);
    EXPECT_EQ(c.Label1[0]->text(), "300");
    EXPECT_EQ(c.Label1[1]->text(), "1500");
    EXPECT_EQ(c.width(), 600);
    EXPECT_EQ(c.BackPanel, 1);
    // Qt keeps sibling widgets in stacking order, later ones on top. With BackPanel 1, Frame1[1]
    // must therefore come before Frame1[0].
    EXPECT_GT(c.children().indexOf(static_cast<QObject*>(c.Frame1[0])),
              c.children().indexOf(static_cast<QObject*>(c.Frame1[1])));
    const CtrlDataInfo out = c.GetCtrlDataInfo();
    EXPECT_EQ(out.BackPanel, 1);
    EXPECT_EQ(out.ScrollSpeed, 300);
    EXPECT_EQ(out.ScrollStartWait, 1500);
    EXPECT_EQ(out.LateNight, 1);
    EXPECT_EQ(out.PreviewOpen, 1);
    EXPECT_EQ(out.Left, 2250);
    EXPECT_EQ(out.Top, 600);

    struct Case { int32_t speed, wait; int16_t check; int error; };
    // Each row breaks one limit: speeds run from 1 to 2000 and waits end at 3000. 70000 does not
    // fit in 16 bits and is reported as an overflow, not as an invalid property.
    const Case bad[] = {{0, 0, 0, platform::err::InvalidProperty},
                        {2001, 0, 0, platform::err::InvalidProperty},
                        {70000, 0, 0, platform::err::Overflow},
                        {1, 3001, 0, platform::err::InvalidProperty},
                        {1, 0, 3, platform::err::InvalidProperty}};
    for (const Case& b : bad) {
        CtrlDataInfo v;
        v.ScrollSpeed = b.speed;
        v.ScrollStartWait = b.wait;
        v.LateNight = b.check;
        try {
            // Reached only when the bad value was accepted. The failure is recorded and the loop
            // goes on to the next case.
            c.SetCtrlDataInfo(v);
            ADD_FAILURE() << b.speed << " " << b.wait << " " << b.check;
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.number(), b.error);
        }
    }
}

TEST_F(ControlPanel, RestoredPlacesComeBackAsReadAndStayOnTheScreen)
{
    const QSize screen = platform::screenSize();
    Form1& board = app.form1();
    frmCtl& ctl = app.ctl();
    // A place between pixels is written back as it was read while the window stays there.
    board.SetFormInfo({1507, 752});
    // 1507 is 100 pixels and 7 units over, 752 is 50 pixels and 2 over. The window sits on whole
    // pixels, yet the remainders must come back.
    EXPECT_EQ(board.pos(), QPoint(100, 50));
    EXPECT_EQ(board.GetFormInfo(), (FormInfo{1507, 752}));
    board.move(101, 50);
    // Only the axis that moved is worked out anew: 101 * 15 = 1515, while Top keeps its 2 extra
    // units.
    EXPECT_EQ(board.GetFormInfo(), (FormInfo{1515, 752}));

    // Places off a smaller screen are moved the least onto it.
    board.SetFormInfo({-300 * 15, 2000 * 15});
    // The left edge comes in to 0, and the top stops where the board's full height still fits.
    EXPECT_EQ(board.pos(), QPoint(0, screen.height() - Form1::kHeight));
    EXPECT_EQ(board.GetFormInfo().Left, 0);
    CtrlDataInfo stored;
    stored.Left = (screen.width() - 100) * 15;
    stored.Top = 10 * 15 + 7;
    ctl.SetCtrlDataInfo(stored);
    EXPECT_EQ(ctl.pos(), QPoint(screen.width() - frmCtl::kWidth, 10));
    const CtrlDataInfo out = ctl.GetCtrlDataInfo();
    EXPECT_EQ(out.Left, (screen.width() - frmCtl::kWidth) * 15);
    // Only the horizontal place had to be corrected, so the 7 extra units of Top survive.
    EXPECT_EQ(out.Top, 10 * 15 + 7);
}

TEST_F(ControlPanel, OpeningThePreviewAtTheRightEdgeKeepsThePanelOnTheScreen)
{
    app.form1().Form_Load(); // the first-run place: the bottom-right corner
    frmCtl& ctl = app.ctl();
    const QSize screen = platform::screenSize();
    // QRect's bottomRight is the last pixel inside the rectangle, hence the 1 taken off the screen
    // size.
    ASSERT_EQ(ctl.frameGeometry().bottomRight(), QPoint(screen.width() - 1, screen.height() - 1));
    ctl.Check4->click();
    EXPECT_EQ(ctl.width(), 600);
    // The right edge holds while the width grows, so the panel has moved left by the pixels it
    // gained.
    EXPECT_EQ(ctl.frameGeometry().bottomRight(), QPoint(screen.width() - 1, screen.height() - 1));
    const QPoint moved = ctl.pos();
    ctl.Check4->click(); // narrowed, it stays where it was moved
    EXPECT_EQ(ctl.pos(), moved);
    // Where it fits, the width changes without a move.
    ctl.move(20, 30);
    ctl.Check4->click();
    EXPECT_EQ(ctl.pos(), QPoint(20, 30));
}

TEST_F(ControlPanel, AStoredPositionEndsTheStartUpPlacement)
{
    app.form1().Form_Load();
    CtrlDataInfo stored;
    stored.Left = 100 * 15;
    stored.Top = 50 * 15;
    app.ctl().SetCtrlDataInfo(stored);
    EXPECT_EQ(app.ctl().pos(), QPoint(100, 50));
    // The window manager's framing, had there been one, places it there again, not at the corner.
    QCoreApplication::processEvents();
    EXPECT_EQ(app.ctl().pos(), QPoint(100, 50));
}

TEST_F(ControlPanel, ScreenReadersReadWhatTheSliderLabelsAndKeypadFieldsShow)
{
    frmCtl& c = app.ctl();
    // Qt owns the interface returned by the query, so the caller must not delete it.
    auto read = [](QWidget* w, QAccessible::Text what) { return QAccessible::queryAccessibleInterface(w)->text(what); };
    c.HScroll1[0]->setValue(250);
    c.HScroll1[1]->setValue(1200);
    EXPECT_EQ(read(c.Label1[0], QAccessible::Name), "250");
    EXPECT_EQ(read(c.Label1[1], QAccessible::Name), "1200");
    // After button 10 the digits 1 and 2 land in Label2[0]; after button 11 the digit 3 lands in
    // Label2[2].
    for (int k : {10, 1, 2, 11, 3})
        c.CommandButton1[static_cast<size_t>(k)]->click();
    EXPECT_EQ(read(c.Label2[0], QAccessible::Name), "12");
    EXPECT_EQ(read(c.Label2[2], QAccessible::Name), "3");
    // The name holds the value and the description says which field it is, so a reader can
    // announce both.
    EXPECT_EQ(read(c.Label2[0], QAccessible::Description), "系統");
    EXPECT_EQ(read(c.Label2[2], QAccessible::Description), "区間");
}
TEST_F(ControlPanel, TheLateNightTickIsSeenOnItsDarkBlueGround)
{
    QCheckBox* box = app.ctl().Check2;
    app.ctl().show();
    QStyleOptionButton o;
    o.initFrom(box);
    // Two pixels are trimmed from each side to leave the frame of the box out of the count.
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box).adjusted(2, 2, -2, -2);
    // With too few pixels the fractions below would mean little; at 36 they ask for 3 dark and 12
    // light ones.
    ASSERT_GE(indicator.width() * indicator.height(), 36);
    auto inkIn = [&](bool ticked) {
        box->setChecked(ticked);
        const QImage shot = box->grab().toImage();
        int dark = 0, light = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                const int sum = c.red() + c.green() + c.blue();
                // The sum runs from 0 to 765, and blended edge pixels between the two limits count
                // as neither. The blue ground sums to 128 and would count as dark, so a blank box
                // without dark pixels also proves that the ground does not show through.
                dark += sum < 200;
                light += sum > 600;
            }
        EXPECT_EQ(shot.pixelColor(box->width() - 3, 2), QColor(0, 0, 128)) << "the ground";
        return std::pair{dark, light};
    };
    const int area = indicator.width() * indicator.height();
    const auto [blankDark, blankLight] = inkIn(false);
    EXPECT_EQ(blankDark, 0);
    EXPECT_EQ(blankLight, area) << "an empty white box";
    // A tick: dark strokes on the white face, neither a blank nor a filled square.
    const auto [tickDark, tickLight] = inkIn(true);
    EXPECT_GE(tickDark, area / 10);
    // The lower limit on light pixels is what rules out a box filled solid.
    EXPECT_GE(tickLight, area / 3);
}
