// The digit control by its pixels: each cell is compared with a cell drawn on its own, the
// unlit "8" with the expected character lit over it.
#include "platform/qt/TextSurface.h"
#include "platform/runtime/Override.h"
#include "reslib/Dialogs.h"
#include "widgets/Q_Degit.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// One cell as it must look: background, unlit "8", and `lit` (a space: nothing) over it.
QImage expectedCell(const Q_Degit& d, QChar lit)
{
    // Bold is fixed here, not read from the control, so this fits controls that keep DegitBold at
    // its initial true. The "8" goes first because `lit` must cover its segments.
    const DegitCell cell = degitCell(d.DegitSize());
    platform::TextSurface s(QSize(cell.width, cell.height), d.BackColor());
    s.selectFont(QLatin1String(degitFaceName(d.DegitStyle())), platform::emPixelsForPoints(cell.points), true);
    s.drawText(0, -1, QStringLiteral("8"), d.BaseForeColor());
    s.drawText(0, -1, QString(lit), d.DegitForeColor());
    return s.image();
}

// Compares the control's cells with `shown`, one character per cell; "" when they match.
std::string cellsDiffer(const Q_Degit& d, const QString& shown)
{
    const QImage img = d.surfaceImage();
    const DegitCell cell = degitCell(d.DegitSize());
    // Checked before the cells, so a wrong number or size of cells is reported as a size and not
    // as a wrong character in cell 0.
    if (img.width() != cell.width * shown.size() || img.height() != cell.height)
        return "size " + std::to_string(img.width()) + "x" + std::to_string(img.height());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QImage want = expectedCell(d, shown[i]);
        const QImage got = img.copy(static_cast<int>(i) * cell.width, 0, cell.width, cell.height);
        if (got != want)
            return "cell " + std::to_string(i) + " is not '" + QString(shown[i]).toStdString() + "'";
    }
    return {};
}

// True when no digit, not even an unlit "8", is on the surface. The background is fixed at
// 0x808080, which reads the same in red-first and blue-first order and so needs no conversion; a
// control with another BackColor would give false.
bool allBackground(const Q_Degit& d)
{
    const QImage img = d.surfaceImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0x808080)
                return false;
    return true;
}

} // namespace

// Runs 14 cases in 3 faces and 4 sizes, 168 controls in all, each with the initial four cells.
TEST(Q_Degit, ShowsZeroModesFillShiftAndCutInEveryFaceAndSize)
{
    struct Case {
        DegitValue value;
        int16_t zeroMode, fillZero, shift;
        const char* shown;
    };
    // Mode 0 blanks a 0 and mode 1 shows it. Mode 2 shows -1 as 0 but blanks a real 0, mode 3
    // shows -1, 0 and empty text as 0, and mode -1 leaves -1 as it is. Fill 3 pads 5 to "005",
    // shift 1 moves 25 one cell to the left, and 12345 keeps its last four characters.
    const Case cases[] = {
        {0, 0, 0, 0, "    "},   {0, 1, 0, 0, "   0"},     {-1, 2, 0, 0, "   0"},  {0, 2, 0, 0, "    "},
        {-1, 3, 0, 0, "   0"},  {0, 3, 0, 0, "   0"},     {"", 3, 0, 0, "   0"},  {5, 0, 3, 0, " 005"},
        {25, 0, 0, 1, " 25 "},  {12345, 0, 0, 0, "2345"}, {" ", 0, 0, 0, "    "}, {-1, -1, 0, 0, "  -1"},
        {"123", 0, 0, 0, " 123"}, {2.5, 1, 0, 0, " 2.5"},
    };
    for (int16_t style = 0; style < 3; ++style)
        for (int16_t size = 0; size < 4; ++size)
            for (const Case& c : cases) {
                // A new control for each case keeps settings from carrying over. The value comes
                // last because the format setters do not redraw by themselves.
                Q_Degit d;
                d.setDegitStyle(style);
                d.setDegitSize(size);
                d.setZeroMode(c.zeroMode);
                d.setFillZero(c.fillZero);
                d.setShift(c.shift);
                d.setValue(c.value);
                EXPECT_EQ(cellsDiffer(d, QString::fromUtf8(c.shown)), "")
                    << "style " << style << " size " << size << " value " << c.value.toText() << " mode "
                    << c.zeroMode;
            }
}

// The lamp test must light both cells although shift 1 alone would leave the right one empty, and
// afterwards the shift, zero mode and fill must read as they were set.
TEST(Q_Degit, LampTestAndBlankRestoreTheFormat)
{
    Q_Degit d;
    d.setKeta(2);
    d.setShift(1);
    d.setZeroMode(2);
    d.setFillZero(1);
    d.ResetDegit(true);
    EXPECT_EQ(cellsDiffer(d, QStringLiteral("88")), "");
    EXPECT_EQ(d.Value(), DegitValue("88"));
    EXPECT_EQ(d.Shift(), 1);
    EXPECT_EQ(d.ZeroMode(), 2);
    EXPECT_EQ(d.FillZero(), 1);
    d.ResetDegit(false);
    // Blank means unlit cells, not a bare background: cellsDiffer still expects the "8" under each
    // space.
    EXPECT_EQ(cellsDiffer(d, QStringLiteral("  ")), "");
    EXPECT_EQ(d.Value(), DegitValue(""));
}

TEST(Q_Degit, SetterLimitsAndSizes)
{
    Q_Degit d;
    // Four cells of 13 pixels make 52; further down, three cells of size class 2 make 3 * 19 = 57.
    EXPECT_EQ(d.size(), QSize(52, 20));
    // Both values lie just outside the range and give 4 cells. Setting 7 first proves that the 4
    // comes from the refused value and is not simply left over.
    for (int16_t k : std::initializer_list<int16_t>{0, 16}) {
        d.setKeta(7);
        d.setKeta(k);
        EXPECT_EQ(d.Keta(), 4);
        EXPECT_EQ(d.size(), QSize(52, 20));
    }
    d.setDegitSize(7);
    EXPECT_EQ(d.DegitSize(), 0);
    d.setDegitSize(2);
    d.setKeta(3);
    EXPECT_EQ(d.size(), QSize(57, 29));
    d.setDegitSize(0);
    d.setKeta(4);
    // With four cells the fill is held to 4 and the shift to 0 through 3, so 9 becomes 4 for one
    // and 3 for the other. An unknown zero mode is not held to the nearest one but becomes 0.
    d.setFillZero(9);
    EXPECT_EQ(d.FillZero(), 4);
    d.setShift(-2);
    EXPECT_EQ(d.Shift(), 0);
    d.setShift(9);
    EXPECT_EQ(d.Shift(), 3);
    d.setZeroMode(4);
    EXPECT_EQ(d.ZeroMode(), 0);
    d.setZeroMode(-1);
    EXPECT_EQ(d.ZeroMode(), -1);
    d.setDegitStyle(9);
    EXPECT_EQ(d.DegitStyle(), 9); // stored as given, drawn with Q_DegitA
    // Keta does not bring the others into its new range.
    d.setKeta(2);
    EXPECT_EQ(d.FillZero(), 4);
    EXPECT_EQ(d.Shift(), 3);
}

// Code that changes the format has to set the value again, or cause another redraw, before the
// change can be seen.
TEST(Q_Degit, FormatSettersAloneLeaveTheDisplayUntilTheNextRedraw)
{
    Q_Degit d;
    d.setValue(5);
    const QImage before = d.surfaceImage();
    d.setFillZero(3);
    d.setZeroMode(1);
    d.setShift(1);
    EXPECT_EQ(d.surfaceImage(), before);
    // The value is the same 5 as before, so setValue has to redraw even when nothing about the
    // value changes. The 5 is filled to "005" and then moved one cell to the left.
    d.setValue(5);
    EXPECT_EQ(cellsDiffer(d, QStringLiteral("005 ")), "");
}

// Until something redraws it, a new control lacks even the unlit digits. Setting BackColor is
// enough to bring them up, as the last two lines check.
TEST(Q_Degit, NewInstanceShowsOnlyItsBackgroundUntilTheFirstRedraw)
{
    Q_Degit d;
    EXPECT_EQ(d.CharExtra(), 0);
    EXPECT_TRUE(d.DegitBold());
    EXPECT_EQ(d.Keta(), 4);
    EXPECT_TRUE(d.UserSet());
    EXPECT_EQ(d.Value(), DegitValue(0));
    EXPECT_TRUE(allBackground(d));
    d.setBackColor(0x00123456);
    EXPECT_EQ(cellsDiffer(d, QStringLiteral("    ")), "");
}

// Saving compares with the initial values, so an untouched control writes nothing, and loading
// takes the numbers as they are, past the limits the setters keep.
TEST(Q_Degit, SavedPropertiesKeepOnlyWhatDiffersAndLoadWithoutLimits)
{
    Q_Degit fresh;
    PropertyBag none;
    fresh.WriteProperties(none);
    EXPECT_TRUE(none.Entries().empty());

    Q_Degit preview;
    preview.setValue("123");
    preview.setUserSet(false);
    PropertyBag bag;
    preview.WriteProperties(bag);
    // The entries come in the order the control writes them, not in the order they were set, so a
    // change of that order shows up here.
    ASSERT_EQ(bag.Entries().size(), 2u);
    EXPECT_EQ(bag.Entries()[0].first, "Value");
    EXPECT_EQ(bag.Entries()[1].first, "UserSet");

    Q_Degit loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Value(), DegitValue("123"));
    EXPECT_FALSE(loaded.UserSet());

    // As saved: no limits, no resize, no redraw; BackColor clears the surface.
    Q_Degit raw;
    // An 8 is drawn first, so that the empty surface checked below can only come from loading the
    // properties.
    raw.setValue(8);
    raw.ReadProperties(PropertyBag{{"Keta", int64_t{0}}, {"FillZero", int64_t{9}}, {"DegitSize", int64_t{7}},
                                   {"BackColor", int64_t{0x00808080}}});
    EXPECT_EQ(raw.Keta(), 0);
    EXPECT_EQ(raw.FillZero(), 9);
    EXPECT_EQ(raw.DegitSize(), 7);
    // Still four cells of the smallest size, although Keta is now 0 and DegitSize 7: loading
    // leaves the widget's size alone.
    EXPECT_EQ(raw.size(), QSize(52, 20));
    EXPECT_TRUE(allBackground(raw));
    raw.setValue(5); // Keta 0 draws nothing
    EXPECT_TRUE(allBackground(raw));
}

// PropertyChanged is counted: once for each of the three setters, and not at all for the values
// that come back from the dialog.
TEST(Q_Degit, SettersRecordAndTheFormatDialogDoesNot)
{
    Q_Degit d;
    int recorded = 0;
    QObject::connect(&d, &Q_Degit::PropertyChanged, [&] { ++recorded; });
    d.setValue(1);
    d.setShift(1);
    d.setUserSet(false);
    EXPECT_EQ(recorded, 3);

    // Neither -1 is a value the control holds here, so the checks below also prove that the
    // replacement dialog was called.
    int16_t seenKeta = -1, seenShift = -1;
    // Stands in for the format dialog and answers through its reference arguments. Its return
    // value must come back unchanged from ShowSetDlg.
    const platform::Override dialog(reslib::dialogs().format, [&](QWidget* owner, int16_t keta, int16_t& zeroMode,
                                                                  int16_t& shift, int16_t& fillZero) {
        EXPECT_EQ(owner, d.hwnd());
        seenKeta = keta;
        seenShift = shift;
        zeroMode = 1;
        shift = 7; // beyond the cells: taken as it is
        fillZero = 2;
        return 1;
    });
    EXPECT_EQ(d.ShowSetDlg(), 1);
    EXPECT_EQ(seenKeta, 4);
    EXPECT_EQ(seenShift, 1);
    EXPECT_EQ(d.ZeroMode(), 1);
    EXPECT_EQ(d.Shift(), 7);
    EXPECT_EQ(d.FillZero(), 2);
    EXPECT_EQ(recorded, 3);
    // The value 1 would stand in the last of four cells; a shift of 7 moves it beyond the first,
    // so no cell is lit.
    EXPECT_EQ(cellsDiffer(d, QStringLiteral("    ")), ""); // every cell unlit, redrawn at once
}

TEST(Q_Degit, DoubleClickRaisesDblClickOnly)
{
    Q_Degit d;
    int clicks = 0;
    QObject::connect(&d, &Q_Degit::DblClick, [&] { ++clicks; });
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the count can be checked without running
    // an event loop.
    QCoreApplication::sendEvent(&d, &e);
    EXPECT_EQ(clicks, 1);
}
