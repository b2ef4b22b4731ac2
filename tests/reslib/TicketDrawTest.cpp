// The plug-in host: tickets drawn from the sample plug-ins, their barcodes read back by an
// independent reader, pixels at fixed places, and failures that draw nothing.
#include "platform/barcodes/Barcode.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "reslib/PluginHost.h"
#include "reslib/TicketPlugin.h"
#include "tests/support/BarcodeReader.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using testing_support::readBarcodes;
using Codes = std::vector<std::string>;

namespace {

std::string sample(const char* name) { return testing_support::sourcePath(std::string("samples/plugins/") + name); }

// The defaults describe one complete ticket, and a test changes just the fields it is about.
// Numbers read back elsewhere, such as 120 and 003, come from these values.
struct Args {
    std::string stop = "中央公園前";
    std::string date = "03-05-2024";
    std::string time = "14:05:09";
    int32_t route = 120;
    int16_t ticket = 3;
    int16_t row = 3;
    int16_t company = 0;
};

// The image is larger than the sample tickets and starts filled with `under`, so a pixel that
// still has that colour was not drawn on.
QImage draw(const std::string& plugin, const Args& a = {}, QColor under = Qt::white)
{
    QImage img(240, 120, QImage::Format_RGB32);
    img.fill(under);
    reslib::Vemo4_DrawSeiriken(plugin, &img, a.stop, a.date, a.time, a.route, a.ticket, a.row, a.company);
    return img;
}

// QImage::pixel reports an RGB32 pixel with full alpha, so the expected value needs it too. `v`
// has red in the high byte, unlike the colour numbers of the choosers.
QRgb rgb(uint32_t v) { return 0xFF000000u | v; }

// True when the pictures differ, and only inside `box`.
bool differOnlyInside(const QImage& a, const QImage& b, const QRect& box)
{
    // Stays false for equal pictures, so a test using this also fails when the change it made had
    // no effect at all.
    bool inside = false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // One differing pixel outside the box settles the answer.
                if (!box.contains(x, y))
                    return false;
                inside = true;
            }
    return inside;
}

TEST(TicketDraw, TheBarcodesReadBackAsTheNumbersTheyEncode)
{
    // The Codabar symbol holds route and row in three digits each between A and B: 120 and 3 give
    // A120003B. The ITF symbol adds the ticket number in two digits: 120, 003, 03.
    EXPECT_EQ(readBarcodes(draw(sample("barcode.4SP"))), (Codes{"Codabar:A120003B", "I2/5:12000303"}));
    Args a;
    // Shorter and longer numbers check the padding: route 7 becomes 007, row 299 fills its three
    // digits and ticket 45 its two.
    a.route = 7;
    a.row = 299;
    a.ticket = 45;
    EXPECT_EQ(readBarcodes(draw(sample("barcode.4SP"), a)), (Codes{"Codabar:A007299B", "I2/5:00729945"}));
    // The coupon encodes the route in four digits and the ticket in two, so 120 and 3 give 0120
    // and 03.
    EXPECT_EQ(readBarcodes(draw(sample("coupon.4SP"))), (Codes{"I2/5:012003"}));
}

TEST(TicketDraw, PaperBorderAndLinesAtTheirPlaces)
{
    const QImage img = draw(sample("barcode.4SP"));
    // The two opposite corners fix the ticket's extent: (0, 0) to (235, 115) is 236 by 116 pixels,
    // so (236, 116) is the first point diagonally outside.
    EXPECT_EQ(img.pixel(0, 0), rgb(0x404040));
    EXPECT_EQ(img.pixel(235, 115), rgb(0x404040));
    EXPECT_EQ(img.pixel(236, 116), rgb(0xFFFFFF)) << "outside the ticket nothing is drawn";
    EXPECT_EQ(img.pixel(225, 65), rgb(0xFFF9E3));
    EXPECT_EQ(img.pixel(4, 73), rgb(0x808080)) << "the dashed line starts with a dash";
    const QImage coupon = draw(sample("coupon.4SP"));
    EXPECT_EQ(coupon.pixel(1, 1), rgb(0xB03050)) << "a border two pixels wide";
    EXPECT_EQ(coupon.pixel(2, 2), rgb(0xFDE3EA));
    EXPECT_EQ(coupon.pixel(51, 26), rgb(0xB03050)) << "the number's box frame";
    EXPECT_EQ(coupon.pixel(54, 29), rgb(0xFFFFFF)) << "and its fill";
}

TEST(TicketDraw, TheNumberIsDrawnInItsBox)
{
    // The big centred digit of the plain ticket: the stroke of a 1 crosses its middle, the
    // hollow of a 0 does not.
    Args one, zero, twelve;
    one.ticket = 1;
    zero.ticket = 0;
    twelve.ticket = 12;
    // These points fit the glyph shapes of the font and size the plain ticket uses; a change to
    // either moves the strokes and calls for new points.
    const QPoint middle(113, 47), leftOfMiddle(104, 47), leftStroke(99, 47);
    const QImage a = draw(sample("plain.4SP"), one), b = draw(sample("plain.4SP"), zero);
    // A gray of 0 is black ink and 255 is bare white, so the points must lie clear of antialiased
    // edges.
    EXPECT_EQ(qGray(a.pixel(middle)), 0);
    EXPECT_EQ(qGray(a.pixel(leftOfMiddle)), 255);
    EXPECT_EQ(qGray(b.pixel(middle)), 255);
    EXPECT_EQ(qGray(b.pixel(leftStroke)), 0);
    // The box covers x from 30 to 189 and y from 21 to 72; going from one digit to two must not
    // leave it.
    EXPECT_TRUE(differOnlyInside(draw(sample("plain.4SP"), one), draw(sample("plain.4SP"), twelve), {30, 21, 160, 52}));
}

TEST(TicketDraw, EitherFormOfADatePrintsTheSame)
{
    Args us, fixed, later;
    // Month, day, year: this is 5 March 2024, the same day as the fixed form below.
    us.date = "03-05-2024";
    fixed.date = "2024/03/05";
    later.date = "2024/03/06";
    const QImage a = draw(sample("barcode.4SP"), us);
    EXPECT_EQ(a, draw(sample("barcode.4SP"), fixed));
    // The next day must change the picture, and within the date's box alone. Without this the
    // equality above would also hold if no date were printed.
    EXPECT_TRUE(differOnlyInside(a, draw(sample("barcode.4SP"), later), {126, 3, 104, 15}));
}

TEST(TicketDraw, ALongStopNameStaysInItsBox)
{
    Args longName;
    longName.stop = "市立総合病院前・中央図書館入口・市民文化会館北口";
    // The name is far wider than the box, so text spilling over an edge would change pixels
    // outside and fail the check.
    EXPECT_TRUE(differOnlyInside(draw(sample("barcode.4SP")), draw(sample("barcode.4SP"), longName), {6, 57, 224, 15}));
}

TEST(TicketDraw, BarcodesTheTicketCannotCarryAreLeftOutAndTheRestIsDrawn)
{
    Args negative, farRoute;
    negative.ticket = -5; // ITF carries no minus sign
    farRoute.route = 1000;
    // The Codabar symbol does not contain the ticket number, so it survives while the ITF symbol
    // is dropped.
    EXPECT_EQ(readBarcodes(draw(sample("barcode.4SP"), negative)), (Codes{"Codabar:A120003B"}));
    const QImage img = draw(sample("barcode.4SP"), farRoute);
    // Both symbols carry the route in three digits, and 1000 needs four, so neither is drawn; the
    // border below shows that the rest was.
    EXPECT_TRUE(readBarcodes(img).empty());
    EXPECT_EQ(img.pixel(0, 0), rgb(0x404040));
}

TEST(TicketDraw, BarsAreWholePixelsOfTheWidestModuleThatFitsCentredInTheirBox)
{
    testing_support::TempDir dir;
    const std::string plugin = dir.write(
        "bars.4SP", "TVN-TICKET 1\n[ticket]\nwidth = 80\nheight = 20\n[prints]\ndate = no\ntime = no\nroute = no\n"
                    "stop = no\nbarcodes = yes\n[barcodes]\ncount = 1\nroute_scheme = serial\nhighest_route = 999\n"
                    "first_stop = 1\nlast_stop = 9\n[item]\nkind = barcode\nsymbology = code128\ndata = R{route}\n"
                    "x = 10\ny = 5\nwidth = 49\nheight = 10\n");
    std::vector<std::string> asked;
    std::optional<std::vector<bool>> symbol = std::vector<bool>{true, false, true, true};
    const platform::Override encoder(platform::services().barcodes,
                                     [&](platform::BarcodeType type, std::string_view data) {
                                         EXPECT_EQ(type, platform::BarcodeType::Code128);
                                         asked.emplace_back(data);
                                         return symbol;
                                     });
    // 4 modules and 2 x 10 of quiet zone in 49 pixels: 2 pixels a module, the 8 pixels of bars
    // from x = 10 + (49 - 8) / 2.
    const QImage img = draw(plugin);
    // The item's data R{route} reaches the encoder filled in, and it is asked once for the one
    // symbol.
    EXPECT_EQ(asked, std::vector<std::string>{"R120"});
    std::string row;
    // The scan starts two pixels before the bars and ends two after: bar at 30 to 31, gap at 32 to
    // 33, double bar at 34 to 37, blank on both sides.
    for (int x = 28; x < 40; ++x)
        row += img.pixel(x, 5) == rgb(0x000000) ? '#' : '.';
    EXPECT_EQ(row, "..##..####..");
    // The box has y = 5 and height 10, so bars fill rows 5 to 14, and rows 4 and 15 stay paper.
    EXPECT_EQ(img.pixel(30, 14), rgb(0x000000));
    EXPECT_EQ(img.pixel(30, 4), rgb(0xFFFFFF));
    EXPECT_EQ(img.pixel(30, 15), rgb(0xFFFFFF));

    symbol.reset(); // the encoder refuses the data
    EXPECT_EQ(draw(plugin).pixel(30, 5), rgb(0xFFFFFF));
}

TEST(TicketDraw, AFailingPluginDrawsNothing)
{
    testing_support::TempDir dir;
    const std::string broken = dir.write("broken.4SP", "TVN-TICKET 1\n[ticket]\nwidth = 10\n");
    // Four ways to fail: no path, no such file, a [ticket] section without its height, and a
    // directory.
    for (const std::string& path : {std::string(), dir.file("missing.4SP"), broken, dir.path()}) {
        // Red under the ticket tells "nothing drawn" from "blank white paper drawn".
        const QImage img = draw(path, {}, Qt::red);
        EXPECT_EQ(img.pixel(5, 5), rgb(0xFF0000)) << path;
    }
    // With a good plug-in but no image the call must simply return; there is no result to compare.
    reslib::Vemo4_DrawSeiriken(sample("barcode.4SP"), nullptr, "", "", "", 0, 0, 0, -1);
}

TEST(TicketDraw, TheHostHandsOverInformationNotesAndCompanies)
{
    reslib::PlgInfo info{};
    EXPECT_NE(reslib::Vemo4_GetPlgInfo(sample("barcode.4SP"), info), 0);
    EXPECT_EQ(info.BarcodeCount, 2);
    EXPECT_EQ(info.CompanyCount, 3);

    QPlainTextEdit notes;
    reslib::Vemo4_SetPlgComment(sample("coupon.4SP"), &notes);
    EXPECT_EQ(notes.toPlainText().toStdString(), "桃色の小型整理券です。番号を枠で囲み、日付・系統・停留所名を明朝体で印字します。\n"
                                                 "バーコードはITFで、系統番号4桁と整理券番号2桁です。");
    QComboBox list;
    list.addItem(QStringLiteral("前からの社名"));
    reslib::Vemo4_SetCorpAddList(sample("barcode.4SP"), &list);
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.itemText(i);
    EXPECT_EQ(names, (QStringList{QStringLiteral("前からの社名"), QStringLiteral("東西交通"), QStringLiteral("南北バス"),
                                  QStringLiteral("中央観光バス")}));
    // Adding names leaves the selection as it was: none in a cleared list.
    EXPECT_EQ(list.currentIndex(), 0);
    // Qt selects the first entry added to an empty combo box, so the -1 below needs the host to
    // put the old selection back.
    QComboBox cleared;
    reslib::Vemo4_SetCorpAddList(sample("barcode.4SP"), &cleared);
    EXPECT_EQ(cleared.count(), 3);
    EXPECT_EQ(cleared.currentIndex(), -1);

    // A file that is no plug-in changes nothing.
    testing_support::TempDir dir;
    const std::string text = dir.write("notes.4SP", "整理券\n");
    reslib::PlgInfo untouched{};
    // 77 is an arbitrary mark: it survives only if a refused file leaves the caller's record
    // alone.
    untouched.Width = 77;
    EXPECT_EQ(reslib::Vemo4_GetPlgInfo(text, untouched), 0);
    EXPECT_EQ(untouched.Width, 77);
    reslib::Vemo4_SetPlgComment(text, &notes);
    EXPECT_FALSE(notes.toPlainText().isEmpty());
    reslib::Vemo4_SetCorpAddList(text, &list);
    // The earlier entry and the three companies are still there, with nothing added.
    EXPECT_EQ(list.count(), 4);
}

} // namespace
