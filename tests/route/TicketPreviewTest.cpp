// The ticket preview at every presentation: what reaches the plug-in (read back from a barcode
// that carries every argument), the date policies, the preview switched off, failures that
// show nothing, and the copy to the clipboard.
#include "platform/runtime/Clock.h"
#include "platform/runtime/Override.h"
#include "platform/qt/PictureBox.h"
#include "reslib/PluginHost.h"
#include "tests/route/BoardFixture.h"
#include "tests/support/BarcodeReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>

using testing_support::readBarcodes;
using Codes = std::vector<std::string>;

namespace {

// Prints the stop name and carries every value of the drawing call in one barcode.
const char* const kProbe = "TVN-TICKET 1\n[ticket]\nwidth = 600\nheight = 60\n"
                           "[prints]\ndate = no\ntime = no\nroute = no\nstop = yes\nbarcodes = yes\n"
                           "[barcodes]\ncount = 1\nroute_scheme = serial\nhighest_route = 99999\n"
                           "first_stop = 1\nlast_stop = 301\n[companies]\nname = 東西交通\nname = 南北バス\n"
                           "[item]\nkind = stop\nx = 0\ny = 0\nwidth = 600\nheight = 20\n"
                           "[item]\nkind = barcode\nsymbology = code128\n"
                           "data = R{route}S{stopno}T{ticket}C{companyno}D{year}{month:2}{day:2}H{hour:2}{minute:2}{second:2}\n"
                           "x = 0\ny = 20\nwidth = 600\nheight = 40\n";

// Each test starts with the preview ticked and the probe plug-in accepted, so a presentation draws
// a barcode that shown() can read back. The probe has to be written before its path is given to
// SetPlgin.
class TicketPreview : public testing_support::BoardTest {
protected:
    TicketPreview()
    {
        probe = dir.write("probe.4SP", kProbe);
        opt().chkUseSeiriPrev->setChecked(true);
        opt().txtSeiriPlgDir->setText(QString::fromStdString(probe));
        EXPECT_NE(opt().SetPlgin(probe), 0);
    }
    // Changes the date alone; the time stays 14:05:09, which is why every expected code ends in
    // H140509.
    void setClock(int y, int m, int d) { now_ = {y, m, d, 14, 5, 9}; }
    QImage& picture() { return ctl().picSeirikenPrev->image(); }
    Codes shown() { return readBarcodes(picture()); }
    bool blank()
    {
        // Blank means every pixel is opaque white, alpha included.
        const QImage& img = picture();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != 0xFFFFFFFFu)
                    return false;
        return true;
    }

    std::string probe;
    // The clock reads now_ at each call, so setClock works without installing a new override. now_
    // is declared first so that it outlives clock_, whose lambda refers to it.
    platform::LocalDateTime now_{2024, 3, 5, 14, 5, 9};
    platform::Override<std::function<platform::LocalDateTime()>> clock_{platform::services().clock,
                                                                       [this] { return now_; }};
};

TEST_F(TicketPreview, EveryPresentationDrawsTheTicketOfItsRow)
{
    // No company until the user picks one.
    setRoute("00120", 1, testing_support::fareRoute(5));
    EXPECT_EQ(picture().size(), QSize(600, 60));
    // Route "00120" arrives as the number 120, and row 1 carries stop 1 and ticket 1. With nothing
    // selected in the company box the company number is 0.
    EXPECT_EQ(shown(), Codes{"CODE-128:R120S1T1C0D20240305H140509"});
    ctl().Combo1->setCurrentIndex(0);
    // Each click presents the next row, so stop and ticket rise together, and the company number
    // is the selected index plus one.
    ctl().Command2_Click(1);
    EXPECT_EQ(shown(), Codes{"CODE-128:R120S2T2C1D20240305H140509"});
    ctl().Combo1->setCurrentIndex(1);
    ctl().Command2_Click(1);
    EXPECT_EQ(shown(), Codes{"CODE-128:R120S3T3C2D20240305H140509"});
    // Clearing the box drops the selection, so the company number falls back to 0.
    ctl().Combo1->clear();
    ctl().Command2_Click(1);
    EXPECT_EQ(shown(), Codes{"CODE-128:R120S4T4C0D20240305H140509"});

    // Everything the call was given, the stop name too: the same picture as the host draws.
    QImage expected(600, 60, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it needs a background before the host draws on it.
    expected.fill(Qt::white);
    // The arguments match the last code read: route 120, stop 4, ticket 4, and -1 as the index of
    // no company.
    reslib::Vemo4_DrawSeiriken(probe, &expected, "停留所4", "03-05-2024", "14:05:09", 120, 4, 4, -1);
    // QImage comparison also takes the format into account, so the picture is converted to that of
    // the expected image first.
    EXPECT_EQ(picture().convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(TicketPreview, TheTicketDateFollowsTheDatePolicy)
{
    setRoute("12", 1, testing_support::fareRoute(5));
    // The clock moves on after the route was set, which makes the system date (6 March) differ
    // from the route's date (5 March). With the fixed date in Label10, each policy then gives a
    // code of its own.
    setClock(2024, 3, 6);
    struct Case {
        int option;
        const char* date;
    };
    opt().Label10->setText(QStringLiteral("2025/11/09"));
    for (const Case& c : {Case{0, "20240306"}, Case{1, "20240305"}, Case{2, "20251109"}}) {
        opt().Option4[static_cast<size_t>(c.option)]->setChecked(true);
        // Shows row 2 again without advancing, so the date is the one part of the code that
        // changes between cases.
        ctl().DispData(2);
        EXPECT_EQ(shown(), Codes{std::string("CODE-128:R12S2T2C0D") + c.date + "H140509"}) << c.option;
    }
}

TEST_F(TicketPreview, WithThePreviewOffThePictureIsClearedAtEveryPresentation)
{
    setRoute("12", 1, testing_support::fareRoute(5));
    // Makes sure a ticket was drawn first; otherwise a blank picture at the end would prove
    // nothing.
    ASSERT_FALSE(blank());
    opt().chkUseSeiriPrev->setChecked(false);
    ctl().Command2_Click(1);
    EXPECT_TRUE(blank());
}

TEST_F(TicketPreview, APluginThatFailsShowsNothingAndThePresentationGoesOn)
{
    setRoute("12", 1, testing_support::fareRoute(5));
    // The list is built after the route's first ticket was drawn. Its first entry overwrites the
    // probe at the same path with a bare header line, the second names a file that was not
    // written, and the third is an empty path.
    for (const std::string& path : {dir.write("probe.4SP", "TVN-TICKET 1\n"), dir.file("gone.4SP"), std::string()}) {
        opt().txtSeiriPlgDir->setText(QString::fromStdString(path));
        ctl().Command2_Click(1);
        EXPECT_TRUE(blank()) << path;
        // The fare digit shows that the row still reached the board: rows 2, 3 and 4 give 110, 120
        // and 130.
        EXPECT_EQ(digit(1), DegitValue(100 + 10 * (static_cast<int>(app.data().CurrentRow) - 1))) << path;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TicketPreview, RightClickCopiesTheTicketToTheClipboard)
{
    setRoute("12", 1, testing_support::fareRoute(5));
    platform::PictureBox* pic = ctl().picSeirikenPrev;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), pic->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, {});
    // sendEvent delivers at once and does not take ownership, so an event on the stack will do and
    // the menu can be checked on the next line.
    QApplication::sendEvent(pic, &press);
    ASSERT_TRUE(ctl().MnuHide->isVisible());
    ctl().MnuHideCopy->trigger();
    // Closes the popup so that it does not stay open after the test.
    ctl().MnuHide->close();
    const QImage clip = QGuiApplication::clipboard()->image();
    EXPECT_EQ(readBarcodes(clip), Codes{"CODE-128:R12S1T1C0D20240305H140509"});
    EXPECT_EQ(clip.convertToFormat(QImage::Format_RGB32), picture().convertToFormat(QImage::Format_RGB32));
}

} // namespace
