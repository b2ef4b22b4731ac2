// Every control of the control panel and the display window at its place, size and caption.
#include "tests/route/BoardFixture.h"

#include <QAbstractButton>
#include <QLabel>

using namespace testing_support;

namespace {

// Compares widgets of the control panel and the display window with tables of expected parent,
// rectangle and caption. Each entry is looked up by object name inside its window, and its
// rectangle is relative to the parent named beside it, so moving a frame does not disturb the
// entries of its children. The display test then checks state that a table entry cannot hold, such
// as visibility, the timer and the colour.
struct Placed {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* caption; // nullptr: not checked
};

// Rectangles are x, y, width and height, not two corners. Frame1(0) and Frame1(1) share one
// rectangle, so for the controls inside them the parent column is what tells the two panels apart.
// Control arrays are sampled: List2(0) and List2(4) are listed, those between are not. An empty
// caption is a real expectation, unlike nullptr: Label2(0) and Label2(2) must start blank.
const Placed kControlPanel[] = {
    {"Frame1(0)", "frmCtl", {2, -4, 133, 175}, nullptr},
    {"Frame1(1)", "frmCtl", {2, -4, 133, 175}, nullptr},
    {"Label5", "Frame1(0)", {15, 17, 102, 25}, "系統設定"},
    {"Label6", "Frame1(0)", {16, 47, 47, 16}, "系　統"},
    {"Label7", "Frame1(0)", {95, 47, 24, 16}, "区間"},
    {"List2(0)", "Frame1(0)", {6, 61, 31, 21}, nullptr},
    {"List2(4)", "Frame1(0)", {58, 61, 31, 21}, nullptr},
    {"Picture1", "Frame1(0)", {71, 55, 11, 31}, nullptr},
    {"List3(0)", "Frame1(0)", {82, 61, 15, 21}, nullptr},
    {"List3(2)", "Frame1(0)", {114, 61, 15, 21}, nullptr},
    {"Command1(0)", "Frame1(0)", {7, 97, 123, 21}, "リセット"},
    {"Label9", "Frame1(1)", {17, 11, 103, 22}, nullptr},
    {"Label2(0)", "Frame1(1)", {15, 12, 54, 21}, ""},
    {"Label2(1)", "Frame1(1)", {75, 12, 10, 10}, "-"},
    {"Label2(2)", "Frame1(1)", {86, 12, 31, 18}, ""},
    {"CommandButton1(7)", "Frame1(1)", {22, 38, 30, 26}, "7"},
    {"CommandButton1(9)", "Frame1(1)", {86, 38, 30, 26}, "9"},
    {"CommandButton1(5)", "Frame1(1)", {54, 65, 30, 26}, "5"},
    {"CommandButton1(1)", "Frame1(1)", {22, 93, 30, 26}, "1"},
    {"CommandButton1(0)", "Frame1(1)", {22, 121, 30, 27}, "0"},
    {"CommandButton1(10)", "Frame1(1)", {54, 121, 30, 26}, "系統"},
    {"CommandButton1(11)", "Frame1(1)", {86, 121, 30, 26}, "区間"},
    {"Command1(1)", "Frame1(1)", {22, 150, 92, 21}, "リセット"},
    {"Check1", "frmCtl", {142, 5, 85, 25}, "表示消去"},
    {"Command2(0)", "frmCtl", {138, 33, 43, 50}, "データ戻し"},
    {"Command2(1)", "frmCtl", {182, 33, 46, 50}, "データ送り"},
    {"grpQ_Tape", "frmCtl", {139, 84, 86, 85}, nullptr},
    {"cmdTapeBack", "grpQ_Tape", {5, 15, 39, 46}, "戻し"},
    {"cmdTapeNext", "grpQ_Tape", {44, 15, 38, 46}, "送り"},
    {"cmdTapeStop", "grpQ_Tape", {5, 62, 39, 20}, "■"},
    {"cmdTapeSet", "grpQ_Tape", {44, 62, 38, 20}, "調整"},
    {"Frame2", "frmCtl", {231, 4, 113, 48}, nullptr},
    {"Option4(0)", "Frame2", {5, 22, 34, 22}, "OFF"},
    {"Option4(1)", "Frame2", {41, 22, 34, 22}, "ON1"},
    {"Option4(2)", "Frame2", {76, 22, 34, 22}, "ON2"},
    {"Frame6", "frmCtl", {230, 52, 115, 94}, nullptr},
    {"Label3(0)", "Frame6", {4, 10, 65, 14}, "ｽｸﾛｰﾙ速度"},
    {"HScroll1(0)", "Frame6", {8, 27, 96, 12}, nullptr},
    {"Label1(0)", "Frame6", {70, 9, 38, 16}, "1"},
    {"Label3(1)", "Frame6", {4, 43, 64, 14}, "ｽｸﾛｰﾙ間隔"},
    {"HScroll1(1)", "Frame6", {9, 60, 94, 12}, nullptr},
    {"Label1(1)", "Frame6", {70, 41, 38, 16}, "0"},
    {"Check2", "Frame6", {7, 75, 101, 18}, "深夜料金"},
    {"Command4", "frmCtl", {230, 150, 56, 20}, "設定..."},
    {"Command8", "frmCtl", {286, 150, 58, 20}, "ﾊﾞｰｼﾞｮﾝ"},
    {"Check4", "frmCtl", {329, 3, 22, 20}, ">>"},
    {"Label4", "frmCtl", {358, 9, 90, 15}, "整理券プレビュー"},
    {"picSeirikenPrev", "frmCtl", {361, 26, 220, 93}, nullptr},
    {"Combo1", "frmCtl", {362, 144, 200, 20}, nullptr},
};

// The sampled digits lie in rows of ten at y 143, 182 and 220, with columns about 54.5 pixels
// apart. Digit 25 is fifth in the third row: 48 + 4 * 54.5 = 266. Number labels use the same x as
// their digit and sit above it, with full-width numerals in the caption.
const Placed kBoard[] = {
    {"ChimeiCtl", "Form1", {113, 35, 432, 56}, nullptr},
    {"Degit(0)", "Form1", {65, 4, 52, 20}, nullptr},
    {"lblSeiriNum(0)", "Form1", {4, 5, 52, 16}, nullptr},
    {"Degit(1)", "Form1", {48, 143, 52, 20}, nullptr},
    {"Degit(10)", "Form1", {539, 143, 52, 20}, nullptr},
    {"Degit(12)", "Form1", {103, 182, 52, 20}, nullptr},
    {"Degit(25)", "Form1", {266, 220, 52, 20}, nullptr},
    {"Degit(30)", "Form1", {539, 220, 52, 20}, nullptr},
    {"lblSeiriNum(1)", "Form1", {48, 126, 52, 16}, "１"},
    {"lblSeiriNum(17)", "Form1", {375, 163, 52, 16}, "１７"},
    {"lblSeiriNum(30)", "Form1", {539, 202, 52, 16}, "３０"},
    {"TimeDegit(0)", "Form1", {288, 4, 26, 20}, nullptr},
    {"TimeDegit(1)", "Form1", {315, 4, 26, 20}, nullptr},
};

// Widgets that are neither buttons nor labels give an empty string, so their entries need nullptr
// unless an empty caption is what is expected.
QString captionOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

// The length is passed separately because the array decays to a pointer here.
void checkPlaced(QWidget* window, const Placed* table, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const Placed& p = table[i];
        // findChild looks at descendants of any depth but not at the window itself, hence the
        // comparison with the window's own name first.
        auto* w = window->objectName() == p.name ? window : window->findChild<QWidget*>(p.name);
        // A missing widget ends this function, leaving later entries unchecked, while the calling
        // test carries on. Wrong places or captions are only recorded, so one run reports them all
        // up to that point.
        ASSERT_NE(w, nullptr) << p.name;
        // This is the direct parent; the search above would also find a control that had moved
        // into another frame.
        EXPECT_EQ(w->parentWidget()->objectName(), p.parent) << p.name;
        EXPECT_EQ(w->geometry(), p.geometry) << p.name;
        if (p.caption) {
            EXPECT_EQ(captionOf(w), QString::fromUtf8(p.caption)) << p.name;
        }
    }
}

// A new fixture is built for each test, so both see the windows as constructed, before a route is
// set.
class Layout : public BoardTest {};

} // namespace

TEST_F(Layout, ControlPanelControls)
{
    checkPlaced(&ctl(), kControlPanel, std::size(kControlPanel));
    EXPECT_EQ(ctl().windowTitle(), "集中操作盤");
}

TEST_F(Layout, DisplayWindowControls)
{
    checkPlaced(&board(), kBoard, std::size(kBoard));
    // isVisibleTo answers as if the board were shown, so it works without showing the window;
    // isVisible would be false for hidden and shown digits alike. Hidden widgets keep their
    // geometry, which is why the table can still check them.
    EXPECT_FALSE(board().Degit[0]->isVisibleTo(&board()));
    EXPECT_FALSE(board().lblSeiriNum[0]->isVisibleTo(&board()));
    EXPECT_FALSE(board().TimeDegit[0]->isVisibleTo(&board()));
    EXPECT_TRUE(board().Degit[30]->isVisibleTo(&board()));
    EXPECT_EQ(board().TimeDegit[1]->Keta(), 2);
    // The timer has its one-second interval from the start but must not run yet.
    EXPECT_FALSE(board().Timer1->isActive());
    EXPECT_EQ(board().Timer1->interval(), 1000);
    // The stop-name comparisons in BoardOperationTest draw their reference display in this same
    // colour, so a change here has to be made there too.
    EXPECT_EQ(board().ChimeiCtl->ForeColor(), 0x0080C0FFu);
}
