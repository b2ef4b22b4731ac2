// Route setting's lamp test, the presentation of a row, stepping and the display erase.
#include "platform/runtime/AppError.h"
#include "platform/qt/PictureBox.h"
#include "reslib/Dialogs.h"
#include "tests/route/BoardFixture.h"
#include "tests/support/CaptionInk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

using namespace testing_support;

namespace {

// What the stop-name display shows, compared with a fresh display given the same name.
bool showsName(ChimeiCtl_C2* shown, const std::string& name, int16_t mode)
{
    ChimeiCtl_C2 reference;
    reference.ReadProperties(PropertyBag{{"ForeColor", int64_t{0x0080C0FF}}});
    reference.setTsugiwaMode(mode);
    reference.SetChimei(name);
    return shown->Picture1()->image() == reference.Picture1()->image();
}

class Board : public BoardTest {};

} // namespace

TEST_F(Board, RouteSettingRunsTheLampTestThenPresentsTheStartSection)
{
    const platform::Override clock(platform::services().clock, [] { return platform::LocalDateTime{2007, 3, 15, 9, 5, 0}; });
    opt().Combo6->setCurrentIndex(2);
    bool checked = false;
    fakes.waits.onSleep = [&](int ms) {
        ASSERT_EQ(ms, 3000);
        checked = true;
        for (int k = 1; k <= 30; ++k)
            EXPECT_EQ(digit(k), DegitValue("8888")) << k;
        EXPECT_TRUE(showsName(board().ChimeiCtl, "系統設定", 0));
        EXPECT_FALSE(ctl().Command2[1]->isEnabled());
    };
    setRoute("00007", 5, fareRoute(12));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(ctl().Command2[0]->isEnabled());
    EXPECT_TRUE(ctl().Command2[1]->isEnabled());
    EXPECT_TRUE(ctl().Check1->isEnabled());
    EXPECT_EQ(ctl().RouteSetDate, "03-15-2007");
    // Row 5 of a route started at section 5: slots below 5 show the zeros of the reset.
    EXPECT_EQ(digit(4), DegitValue(0));
    EXPECT_EQ(digit(5), DegitValue(100));
    EXPECT_EQ(digit(6), DegitValue(0));
    EXPECT_TRUE(showsName(board().ChimeiCtl, "停留所5", 2)); // the prefix shows from the first row presented
}

TEST_F(Board, FixedTicketDateIsKeptAtRouteSetting)
{
    opt().Option4[2]->setChecked(true);
    opt().Label10->setText("2024/03/05");
    setRoute("1", 1, fareRoute(3));
    EXPECT_EQ(ctl().RouteSetDate, "2024/03/05");
}

TEST_F(Board, PresentationWritesSlotsFromTheStartSection)
{
    struct Case { int section; int firstWritten; };
    for (Case c : {Case{1, 1}, Case{25, 25}, Case{31, 99}}) {
        setRoute("3", c.section, fareRoute(40));
        for (int k = 1; k <= 30; ++k)
            board().Degit[static_cast<size_t>(k)]->setValue(DegitValue(-5));
        ctl().DispData(35);
        for (int k = 1; k <= 30; ++k)
            EXPECT_EQ(digit(k), k >= c.firstWritten ? DegitValue(100 + 10 * (35 - k)) : DegitValue(-5))
                << "section " << c.section << " slot " << k;
    }
}

TEST_F(Board, LateNightDoublesAtTheNextPresentationAndOverflowStopsIt)
{
    std::vector<FareRow> rows = fareRoute(5);
    rows[1].Fares(2) = -1;
    rows[2].Fares(1) = 20000;
    setRoute("4", 1, rows);
    ctl().Check2->setChecked(true);
    EXPECT_EQ(digit(1), DegitValue(100)); // no redraw at the switch itself
    ctl().Command2_Click(1);
    EXPECT_EQ(digit(1), DegitValue(220));
    EXPECT_EQ(digit(2), DegitValue(-1));
    EXPECT_EQ(digit(3), DegitValue(0));
    // Row 3's first fare overflows when doubled: the step is made, the digits keep what they
    // showed, and the user is told why.
    ctl().Command2_Click(1);
    EXPECT_EQ(app.data().CurrentRow, 3);
    EXPECT_EQ(digit(1), DegitValue(220));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "オーバーフローしました。");
    ctl().Command2_Click(1);
    EXPECT_EQ(digit(1), DegitValue(2 * 130));
}

TEST_F(Board, OverflowInTheFirstPresentationIsReportedByRouteSetting)
{
    std::vector<FareRow> rows = fareRoute(4);
    rows[0].Fares(1) = 30000;
    ctl().Check2->setChecked(true);
    setRoute("5", 1, rows);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "オーバーフローしました。");
    EXPECT_TRUE(ctl().Command2[1]->isEnabled());
}

TEST_F(Board, InformationDigitsOverwriteFareSlots)
{
    std::vector<FareRow> rows = fareRoute(6);
    rows[0].Fares(40) = 3;
    opt().Check3[0]->setChecked(true);
    opt().Check3[4]->setChecked(true);
    opt().Combo4[0]->setCurrentIndex(0);
    opt().Check3[2]->setChecked(true);
    opt().Combo4[2]->setCurrentIndex(29);
    opt().Check3[3]->setChecked(true);
    opt().Combo4[3]->setCurrentIndex(1);
    opt().Combo4[4]->setCurrentIndex(39);
    setRoute("00120", 1, rows);
    EXPECT_EQ(digit(1), DegitValue(0));          // stop sequence counted from 0
    EXPECT_EQ(digit(30), DegitValue("00120"));   // the route as entered
    EXPECT_EQ(digit(2), DegitValue(3));          // column 40's value
    opt().Check3[1]->setChecked(true);           // ticket number into slot 1 as well: it wins
    opt().Combo4[1]->setCurrentIndex(0);
    ctl().Command2_Click(1);
    EXPECT_EQ(digit(1), DegitValue(2));
}

TEST_F(Board, StepsStopAtTheEndsAndPlayTheSoundOfTheRowSteppedTo)
{
    std::vector<FareRow> rows = fareRoute(4);
    rows[1].Fares(40) = 2;
    rows[2].Fares(40) = 4;
    const std::string two = dir.write("two.wav", "x");
    opt().Option2[1]->setChecked(true);
    opt().Combo1->setCurrentIndex(39);
    opt().txtSelectSound[9]->setText(QString::fromStdString(two));
    opt().Option6[0]->setChecked(true);
    setRoute("6", 1, rows);
    mixer.calls.clear();
    ctl().Command2_Click(0);
    EXPECT_EQ(app.data().CurrentRow, 1);
    EXPECT_TRUE(mixer.calls.empty());
    ctl().Command2_Click(1);
    EXPECT_EQ(app.data().CurrentRow, 2);
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"close TVN-30S2", "open TVN-30S2 " + two + " wave", "play TVN-30S2 wait"}));
    mixer.calls.clear();
    ctl().Command2_Click(1); // row 3 holds 4: no sound
    ctl().Command2_Click(1);
    ctl().Command2_Click(1); // at the last row: refused
    EXPECT_EQ(app.data().CurrentRow, 4);
    EXPECT_TRUE(mixer.calls.empty());
    ctl().Command2_Click(0);
    ctl().Command2_Click(0); // back onto row 2: its code plays again
    EXPECT_EQ(mixer.calls.size(), 3u);
}

TEST_F(Board, EraseBlanksAndLocksRestorePresentsTheRowAgain)
{
    setRoute("7", 1, fareRoute(9));
    for (int i = 0; i < 6; ++i) ctl().Command2_Click(1);
    ctl().Check1->setChecked(true);
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(digit(k), DegitValue("")) << k;
    EXPECT_TRUE(showsName(board().ChimeiCtl, "", 0));
    for (QWidget* w : {static_cast<QWidget*>(ctl().Frame1[0]), static_cast<QWidget*>(ctl().Frame1[1]),
                       static_cast<QWidget*>(ctl().Command2[0]), static_cast<QWidget*>(ctl().Command2[1]),
                       static_cast<QWidget*>(ctl().grpQ_Tape), static_cast<QWidget*>(ctl().Frame6)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(ctl().Command4->isEnabled());
    EXPECT_TRUE(ctl().Option4[1]->isEnabled());
    ctl().Check1->setChecked(false);
    EXPECT_EQ(app.data().CurrentRow, 7);
    EXPECT_EQ(digit(1), DegitValue(160));
    EXPECT_TRUE(ctl().Command2[1]->isEnabled());
    EXPECT_FALSE(ctl().grpQ_Tape->isEnabled()); // no speech engine
}

TEST_F(Board, WhatTheEraseLocksIsGreyedAndTakesItsColoursBack)
{
    setRoute("7", 1, fareRoute(9));
    ctl().List2[0]->setCurrentRow(3);
    const QColor grey(0x80, 0x80, 0x80);
    struct Coloured {
        QWidget* control;
        QColor own;
        int left; // where the caption starts
    };
    const Coloured coloured[] = {
        {ctl().Label5, Qt::white, 2},                // in the list panel
        {ctl().List2[0], Qt::black, 2},              // its digits
        {ctl().Label1[0], QColor(255, 192, 128), 2}, // beside the sliders
        {ctl().Check2, QColor(255, 255, 192), 20},   // "深夜料金", right of its box
        {ctl().Command2[1], Qt::black, 4},           // "データ送り"
    };
    for (bool erased : {true, false}) {
        ctl().Check1->setChecked(erased);
        for (const Coloured& c : coloured) {
            const QRect inside = c.control->rect().adjusted(c.left, 2, -2, -2);
            EXPECT_TRUE(drawnIn(captionInk(c.control, inside), erased ? grey : c.own, erased ? c.own : grey))
                << c.control->objectName().toStdString() << (erased ? " erased" : " restored");
        }
    }
}

TEST_F(Board, FirstRowHasNoPrefixLaterRowsFollowTheOption)
{
    opt().Combo6->setCurrentIndex(1);
    setRoute("8", 1, fareRoute(3));
    EXPECT_TRUE(showsName(board().ChimeiCtl, "停留所1", 0));
    ctl().Command2_Click(1);
    EXPECT_TRUE(showsName(board().ChimeiCtl, "停留所2", 1));
    ctl().Command2_Click(0);
    EXPECT_TRUE(showsName(board().ChimeiCtl, "停留所1", 0));
}

TEST_F(Board, FormatDialogOnOneDigitAppliesToAllThirty)
{
    setRoute("9", 1, fareRoute(30));
    for (int i = 0; i < 29; ++i) ctl().Command2_Click(1);
    int calls = 0;
    const platform::Override dialog(reslib::dialogs().format, [&](QWidget*, int16_t keta, int16_t& zm, int16_t& sh, int16_t& fz) {
        EXPECT_EQ(keta, 4);
        EXPECT_FALSE(ctl().isEnabled());
        ++calls;
        zm = 2;
        sh = 1;
        fz = 3;
        return calls == 1 ? 1 : 0;
    });
    board().Degit_DblClick(12);
    for (int k = 1; k <= 30; ++k) {
        Q_Degit* d = board().Degit[static_cast<size_t>(k)];
        EXPECT_EQ(d->ZeroMode(), 2);
        EXPECT_EQ(d->Shift(), 1);
        EXPECT_EQ(d->FillZero(), 3);
        EXPECT_EQ(d->Value(), DegitValue(100 + 10 * (30 - k)));
    }
    EXPECT_TRUE(ctl().isEnabled());
    board().Degit[5]->setZeroMode(0);
    board().Degit_DblClick(7); // cancelled: only what the dialog itself left on digit 7 changes
    EXPECT_EQ(board().Degit[5]->ZeroMode(), 0);
}

TEST_F(Board, ClosingTheOptionsShowsTheNameAgainWithTheSettingsInForce)
{
    opt().Combo6->setCurrentIndex(1);
    // OK applies the stop-name colours too: keep the board's own, so that only the prefix changes.
    opt().Command9[1]->setColour(0x0080C0FF);
    opt().Command9[2]->setColour(ChimeiCtl_C2::kDefaultTsugiwaColor);
    setRoute("10", 1, fareRoute(3));
    EXPECT_TRUE(showsName(board().ChimeiCtl, "停留所1", 0));
    board().lblSeiriNum[1]->setText(QStringLiteral("な し")); // a word caption as well as numbers
    const QImage before = board().grab().toImage();
    QTimer::singleShot(0, [this, &before] {
        EXPECT_FALSE(board().isEnabled());
        EXPECT_FALSE(ctl().isEnabled());
        // The board is a lit display: held for the dialog, it looks as it did.
        EXPECT_TRUE(board().grab().toImage() == before) << "the board changed its look";
        opt().Command4->click();
    });
    ctl().Command4->click();
    EXPECT_TRUE(board().isEnabled());
    EXPECT_TRUE(ctl().isEnabled());
    EXPECT_TRUE(showsName(board().ChimeiCtl, "停留所1", 1)); // on row 1 too, as the options now say
    EXPECT_EQ(digit(1), DegitValue(100));
}

TEST_F(Board, SlidersDriveTheStopNameScrolling)
{
    ctl().HScroll1[0]->setValue(400);
    EXPECT_EQ(board().ChimeiCtl->Speed(), 400);
    EXPECT_EQ(board().ChimeiCtl->ScrollStartWait(), 0);
    ctl().HScroll1[1]->setValue(2000);
    EXPECT_EQ(board().ChimeiCtl->Speed(), 400);
    EXPECT_EQ(board().ChimeiCtl->ScrollStartWait(), 2000);
}

TEST_F(Board, SynchronousStepSoundEndsBeforeTheFaresChangeAsynchronousDoesNot)
{
    // A mixer that notes what the board shows at the moment the step sound is played.
    struct Spy : FakeSoundMixer {
        std::function<void(bool)> onPlay;
        void play(const std::string& alias, bool wait) override
        {
            FakeSoundMixer::play(alias, wait);
            if (onPlay) onPlay(wait);
        }
    };
    const std::string sound = dir.write("step.wav", "x");
    opt().txtSelectSound[7]->setText(QString::fromStdString(sound));
    setRoute("11", 1, fareRoute(4));
    Spy spy;
    std::vector<std::pair<bool, DegitValue>> seen;
    spy.onPlay = [&](bool wait) { seen.push_back({wait, digit(2)}); };
    opt().Option6[0]->setChecked(true);
    ctl().Command2_Click(1);
    opt().Option6[1]->setChecked(true);
    ctl().Command2_Click(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(true, DegitValue(0)));     // the old row while the sound plays
    EXPECT_EQ(seen[1], std::make_pair(false, DegitValue(100)));  // asynchronous: the same order, no wait
    EXPECT_EQ(digit(2), DegitValue(110));
}
