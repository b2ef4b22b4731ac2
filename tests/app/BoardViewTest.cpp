// The board drawn larger and on a full screen: the window grows, its controls keep their size
// and place, the digits' segments and the stop name's dots are drawn at the larger pitch, the
// right button opens the board's menu, and the choices go to a file of their own.
#include "app/AppWindows.h"
#include "app/BoardCanvas.h"
#include "app/Form1.h"
#include "platform/files/ExePath.h"
#include "reslib/Dialogs.h"
#include "platform/qt/Screen.h"
#include "platform/qt/VbColor.h"
#include "route/frmCtl.h"
#include "settings/ViewChoices.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempDir.h"
#include "tools/panelart/PanelArt.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

using testing_support::FakeServices;

namespace {

class BoardView : public ::testing::Test {
protected:
    BoardView()
    {
        board().Form_Load();
        board().RestoreView();
        board().show();
    }
    ~BoardView() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    Form1& board() { return app.form1(); }
    // The lit pixels of a rectangle of a picture.
    static std::vector<std::vector<bool>> litIn(const QImage& img, const QRect& r, uint32_t colour)
    {
        std::vector<std::vector<bool>> m(static_cast<size_t>(r.height()), std::vector<bool>(static_cast<size_t>(r.width())));
        const QRgb lit = platform::fromVbColor(colour).rgb();
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                m[static_cast<size_t>(y)][static_cast<size_t>(x)] = img.pixel(r.x() + x, r.y() + y) == lit;
        return m;
    }

    testing_support::TempDir dir;
    platform::Override<std::string> exe_{platform::services().exePath, dir.path() + "/TVN-30"};
    FakeServices fakes;
    AppWindows app;
};

} // namespace

TEST_F(BoardView, TheWindowGrowsAndItsControlsKeepTheirSizeAndPlace)
{
    board().move(40, 30);
    const FormInfo at = board().GetFormInfo();
    for (int factor : {2, 3, 4, 1}) {
        board().setZoom(factor);
        EXPECT_EQ(board().size(), QSize(614 * factor, 263 * factor));
        EXPECT_EQ(board().Degit[12]->geometry(), QRect(103, 182, 52, 20));
        EXPECT_EQ(board().ChimeiCtl->geometry(), QRect(113, 35, 432, 56));
        EXPECT_EQ(board().GetFormInfo().Left, at.Left);
        EXPECT_EQ(board().Canvas() && board().Canvas()->isVisible(), factor != 1);
    }
    EXPECT_EQ(board().pos(), QPoint(40, 30));
}

TEST_F(BoardView, TheFullScreenCoversTheScreenAndTheSettingsKeepTheBoardsOwnPlace)
{
    board().setZoom(2);
    board().move(100, 50);
    board().setFullScreen(true);
    const QSize screen = platform::screenSize();
    EXPECT_EQ(board().size(), screen);
    const BoardPlacement p = fitBoard(screen.width(), screen.height(), 614, 263);
    EXPECT_EQ(board().Canvas()->placement().factor, p.factor);
    EXPECT_EQ(board().GetFormInfo().Left, 1500);
    EXPECT_EQ(board().GetFormInfo().Top, 750);
    EXPECT_TRUE(board().BoardAction(BoardCommand::FullScreen)->isChecked());
    board().setFullScreen(false);
    EXPECT_EQ(board().geometry(), QRect(100, 50, 1228, 526));
}

TEST_F(BoardView, ALitSegmentAtTwiceTheSizeCoversTheSameShape)
{
    Q_Degit* d = board().Degit[1];
    d->setValue(DegitValue(1827.0));
    const auto one = litIn(d->surfaceImage(), d->rect(), d->DegitForeColor());
    board().setZoom(2);
    const QImage big = board().BoardPicture();
    ASSERT_EQ(big.size(), QSize(1228, 526));
    const auto two = litIn(big, QRect(d->x() * 2, d->y() * 2, 104, 40), d->DegitForeColor());
    int lit = 0, differ = 0, outside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 52; ++x) {
            const size_t Y = static_cast<size_t>(2 * y), X = static_cast<size_t>(2 * x);
            const int n = two[Y][X] + two[Y][X + 1] + two[Y + 1][X] + two[Y + 1][X + 1];
            const bool l = one[static_cast<size_t>(y)][static_cast<size_t>(x)];
            lit += l;
            differ += l != (n >= 2);
            // A lit pixel at twice the size lies on or beside a lit pixel at the board's size.
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (y + dy >= 0 && y + dy < 20 && x + dx >= 0 && x + dx < 52)
                        near = near || one[static_cast<size_t>(y + dy)][static_cast<size_t>(x + dx)];
            outside += n > 0 && !near;
        }
    EXPECT_GT(lit, 60);
    EXPECT_EQ(outside, 0);
    EXPECT_LE(differ * 10, lit) << differ << " of " << lit << " pixels differ";
}

TEST_F(BoardView, TheStopNamesDotsAreRoundAndApartAtTheLargerPitch)
{
    board().ChimeiCtl->SetChimei("一");
    board().setZoom(3);
    const QImage big = board().BoardPicture();
    const QRgb back = platform::fromVbColor(board().ChimeiCtl->BackColor()).rgb();
    const QRgb ink = platform::fromVbColor(board().ChimeiCtl->ForeColor()).rgb();
    // The stroke of "一" is a row of dots: its first dot's box begins at the first column and
    // row that are not the background.
    const QRect area(board().ChimeiCtl->x() * 3, board().ChimeiCtl->y() * 3, 432 * 3, 56 * 3);
    int x0 = area.right(), y0 = area.bottom();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (big.pixel(x, y) != back) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
            }
    ASSERT_LT(x0, area.right()) << "no dot found";
    // 6 pixels across, full colour in the middle, the corners of its box near the background.
    EXPECT_EQ(big.pixel(x0 + 2, y0 + 2), ink);
    EXPECT_EQ(big.pixel(x0 + 3, y0 + 3), ink);
    for (const QPoint corner : {QPoint(x0, y0), QPoint(x0 + 5, y0), QPoint(x0, y0 + 5), QPoint(x0 + 5, y0 + 5)})
        EXPECT_LT(std::abs(qGreen(big.pixel(corner)) - qGreen(back)), std::abs(qGreen(ink) - qGreen(back)) / 2)
            << "square corner at " << corner.x() << "," << corner.y();
    // The next dot along begins 9 pixels on; the 3 between are the background.
    for (int x = x0 + 6; x < x0 + 9; ++x)
        EXPECT_EQ(big.pixel(x, y0 + 3), back) << x;
    EXPECT_EQ(big.pixel(x0 + 9 + 2, y0 + 3), ink);
}

TEST_F(BoardView, TheRightButtonOpensTheBoardsMenuWithTheKeys)
{
    for (QWidget* w : {static_cast<QWidget*>(&board()), static_cast<QWidget*>(board().Degit[5]),
                       static_cast<QWidget*>(board().ChimeiCtl->Picture1())}) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &e);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << w->objectName().toStdString();
        menu->close();
    }
    for (const BoardKey& k : kBoardKeys)
        EXPECT_EQ(board().BoardAction(k.command)->shortcut().toString(), QString::fromLatin1(k.key.data())) << k.key;
    // The control panel takes the same keys.
    EXPECT_TRUE(app.ctl().actions().contains(board().BoardAction(BoardCommand::AutoRun)));
}

// A combo box opens its list with F4: with the focus on one, the key is the combo box's, not the
// announcement's; elsewhere it is the announcement's.
TEST_F(BoardView, AComboBoxWithTheFocusKeepsF4ForItsList)
{
    const auto overridden = [](QWidget* w, int key) {
        QKeyEvent e(QEvent::ShortcutOverride, key, Qt::NoModifier);
        e.ignore();
        QApplication::sendEvent(w, &e);
        return e.isAccepted();
    };
    EXPECT_TRUE(overridden(app.ctl().Combo1, Qt::Key_F4));
    EXPECT_FALSE(overridden(app.ctl().Combo1, Qt::Key_F3));
    EXPECT_FALSE(overridden(app.ctl().Command8, Qt::Key_F4));
}

TEST_F(BoardView, ThePictureGoesToTheClipboardAtTheBoardsSizeAndTheChoicesToTheirOwnFile)
{
    board().setZoom(2);
    board().CopyBoardPicture();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1228, 526));
    const std::string png = dir.path() + "/board.png";
    EXPECT_TRUE(board().SaveBoardPicture(QString::fromStdString(png)));
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1228, 526));

    board().setAutoRunInterval(30);
    board().setZoom(3);
    const ViewChoices kept = loadViewChoices();
    EXPECT_EQ(kept.zoom, 3);
    EXPECT_EQ(kept.autoRunIntervalSeconds, 30);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/TVN-30.in4"));
}

namespace {

// Counts the paint events of a widget that reach a rectangle of it.
class PaintSpy : public QObject {
public:
    PaintSpy(QWidget* w, const QRect& r) : rect_(r) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && static_cast<QPaintEvent*>(e)->region().intersects(rect_))
            ++count;
        return false;
    }

private:
    QRect rect_;
};

} // namespace

TEST_F(BoardView, WhatChangesUnderTheLargerDrawingIsDrawnAgain)
{
    // At 3 times the stop name's layer covers these controls' own places whole: they are never
    // painted themselves, and still their changes must show.
    board().setZoom(3);
    QApplication::processEvents();
    BoardCanvas* canvas = board().Canvas();
    QLabel* label = board().lblSeiriNum[8];
    Q_Degit* digit = board().Degit[8];
    QWidget* name = canvas->findChildren<QWidget*>().value(0);
    ASSERT_NE(name, nullptr);
    PaintSpy labelSpy(canvas, canvas->onCanvas(label->geometry()));
    PaintSpy digitSpy(canvas, canvas->onCanvas(digit->geometry()));
    PaintSpy nameSpy(name, name->rect());
    label->setText(QStringLiteral("な し"));
    digit->setValue(DegitValue(250.0));
    board().ChimeiCtl->SetChimei("県庁前");
    QApplication::processEvents();
    EXPECT_GT(labelSpy.count, 0);
    EXPECT_GT(digitSpy.count, 0);
    EXPECT_GT(nameSpy.count, 0);
}

TEST_F(BoardView, TheMouseOnTheLargerBoardReachesWhatItIsOver)
{
    int formatDialogs = 0;
    platform::Override<reslib::FormatDialogFn> format{reslib::dialogs().format,
                                                     [&](QWidget*, int16_t, int16_t&, int16_t&, int16_t&) {
                                                         ++formatDialogs;
                                                         return 0;
                                                     }};
    board().setZoom(2);
    BoardCanvas* canvas = board().Canvas();
    auto send = [&](QEvent::Type type, const QPoint& boardAt, Qt::MouseButtons held) {
        const QPoint at = boardAt * 2;
        QMouseEvent e(type, at, canvas->mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(canvas, &e);
    };
    // A double-click on fare digit 12 is the digit's own: its format dialog.
    send(QEvent::MouseButtonDblClick, board().Degit[12]->geometry().center(), Qt::LeftButton);
    EXPECT_EQ(formatDialogs, 1);
    // A press on the face drags the board.
    board().move(100, 100);
    send(QEvent::MouseButtonPress, QPoint(5, 100), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(10, 105), Qt::LeftButton);
    EXPECT_EQ(QWidget::mouseGrabber(), &board());
    send(QEvent::MouseButtonRelease, QPoint(10, 105), Qt::NoButton);
    // On the full screen the board stays put.
    board().setFullScreen(true);
    const QPoint at = board().pos();
    send(QEvent::MouseButtonPress, QPoint(5, 100), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(40, 140), Qt::LeftButton);
    EXPECT_EQ(board().pos(), at);
    send(QEvent::MouseButtonRelease, QPoint(40, 140), Qt::NoButton);
}

TEST_F(BoardView, TheBuiltInFaceIsDrawnAgainAtTheLargerSizeAndAPictureEnlarged)
{
    board().setZoom(2);
    const QImage drawn = panelart::drawPanelArt(2);
    ASSERT_FALSE(drawn.isNull());
    // "次は" and the note under the stop name, as the face's own drawing makes them at twice
    // the size: not a picture enlarged.
    const QRect words(16, 60, 200, 130);
    EXPECT_EQ(board().BoardPicture().copy(words), drawn.convertToFormat(QImage::Format_RGB32).copy(words));

    // A picture of the user's is enlarged: each pixel a 2 x 2 block, smoothed at the edges.
    QImage own(614, 263, QImage::Format_RGB32);
    own.fill(qRgb(10, 200, 30));
    board().setPicture(own);
    EXPECT_EQ(board().BoardPicture().pixel(20, 20), qRgb(10, 200, 30));
}

TEST_F(BoardView, APictureAtAScreensFractionalRatioHasEverythingInItsPlace)
{
    // On a screen of 1.5 device pixels per pixel the picture is drawn at 1.5, 3, 4.5 or 6.
    Q_Degit* last = board().Degit[30];
    last->setValue(DegitValue(8888.0));
    board().setZoom(2);
    for (const double scale : {1.5, 4.5}) {
        const QImage img = board().Canvas()->render(scale);
        ASSERT_EQ(img.size(), QSize(static_cast<int>(std::ceil(614 * scale)), static_cast<int>(std::ceil(263 * scale))));
        const QRect box(static_cast<int>(std::floor(last->x() * scale)), static_cast<int>(std::floor(last->y() * scale)),
                        static_cast<int>(std::ceil(last->width() * scale)) + 1,
                        static_cast<int>(std::ceil(last->height() * scale)) + 1);
        const auto all = litIn(img, img.rect(), last->DegitForeColor());
        int inside = 0, outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (all[static_cast<size_t>(y)][static_cast<size_t>(x)])
                    (box.contains(x, y) ? inside : outside) += 1;
        // The digit's "8888" lies in its box at that scale, and covers as much of it as it
        // covers at its own size.
        const auto own = litIn(last->surfaceImage(), last->rect(), last->DegitForeColor());
        int litOwn = 0;
        for (const auto& row : own)
            litOwn += static_cast<int>(std::count(row.begin(), row.end(), true));
        EXPECT_EQ(outside, 0) << scale;
        EXPECT_NEAR(inside, litOwn * scale * scale, litOwn * scale * scale * 0.15) << scale;
    }
}
