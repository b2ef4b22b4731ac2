// The enabling rules of pages 1 to 5 and the sound page's sub-pages, as a user meets them:
// clicks in order, then the enabled and visible state of the controls they govern.
#include "platform/qt/Controls.h"
#include "tests/settings/OptionFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <vector>

namespace {
// What one control must look like after the clicks. Visible is judged on the control's own page
// through shownOnItsPage, so it doesn't matter which page is in front.
struct State {
    const char* name;
    bool enabled;
    bool visible;
};
// One scenario, starting from a freshly built dialog. The expected list names just the controls of
// interest, and those it leaves out are not checked.
struct Case {
    const char* what;
    std::vector<const char*> clicks;
    std::vector<State> expected;
};

// Shows the two ways a rule can block a control: the Combo4 lists are greyed but stay visible,
// while Frame6, Frame7 and Frame10 are disabled and hidden. The list must stay defined above
// kCases, because objects of one file are initialised in order of definition and the "start" row
// copies it.
const std::vector<State> kStart = {
    {"Check1", true, true},        {"Frame3", true, true},        {"Combo2", true, true},
    {"Command5(0)", true, true},   {"Check2", true, true},        {"Frame6(0)", false, false},
    {"Frame6(1)", false, false},   {"Frame6(2)", false, false},   {"Combo4(0)", false, true},
    {"Check3(4)", false, true},    {"Combo4(1)", false, true},    {"Combo4(2)", false, true},
    {"Combo4(3)", false, true},    {"Combo4(4)", false, true},    {"Frame10", false, false},
    {"Frame7", false, false},      {"chkUseSeiriPrev", true, true},
};

// Clicking a check box twice brings it back, which tests the way out of each rule. Several rows
// also name a neighbour that must not change: after Check3(0), for example, Combo4(1) is still
// disabled, so a rule that enabled too many lists would show up.
const Case kCases[] = {
    {"start", {}, kStart},
    {"labels off grey out the whole label frame",
     {"Check1"},
     {{"Check1", true, true}, {"Frame3", false, true}, {"Label15", false, true}, {"Command5(2)", false, true},
      {"Combo2", false, true}, {"Check2", false, true}, {"Frame4", true, true}}},
    {"labels on again", {"Check1", "Check1"}, {{"Frame3", true, true}, {"Combo2", true, true}}},
    {"individual panels show the three image frames",
     {"Option3(1)"},
     {{"Frame6(0)", true, true}, {"Frame6(1)", true, true}, {"Frame6(2)", true, true},
      {"txtSelectPanel(1)", true, true}, {"Command6(2)", true, true}}},
    {"built-in panels hide them again",
     {"Option3(1)", "Option3(0)"},
     {{"Frame6(0)", false, false}, {"Frame6(1)", false, false}, {"Frame6(2)", false, false}}},
    {"a choice inside an image frame keeps them shown",
     {"Option3(1)", "Option3(6)", "Option3(2)"},
     {{"Frame6(0)", true, true}, {"Frame6(1)", true, true}, {"Frame6(2)", true, true}}},
    {"stop position enables its slot and counting from 0",
     {"Check3(0)"},
     {{"Combo4(0)", true, true}, {"Check3(4)", true, true}, {"Combo4(1)", false, true}, {"Combo4(3)", false, true}}},
    {"stop position off again", {"Check3(0)", "Check3(0)"}, {{"Combo4(0)", false, true}, {"Check3(4)", false, true}}},
    {"ticket number", {"Check3(1)"}, {{"Combo4(1)", true, true}, {"Combo4(0)", false, true}, {"Check3(4)", false, true}}},
    {"route number", {"Check3(2)"}, {{"Combo4(2)", true, true}, {"Combo4(1)", false, true}}},
    {"data column enables the column and its slot",
     {"Check3(3)"},
     {{"Combo4(3)", true, true}, {"Combo4(4)", true, true}, {"Combo4(2)", false, true}}},
    {"ticket preview shows both frames",
     {"chkUseSeiriPrev"},
     {{"Frame10", true, true}, {"Frame7", true, true}, {"txtSeiriPlgDir", true, true}, {"Command7", true, true}}},
    {"ticket preview off hides them", {"chkUseSeiriPrev", "chkUseSeiriPrev"}, {{"Frame10", false, false}, {"Frame7", false, false}}},
};

TEST_F(OptionDialogTest, EnablingRulesHoldAfterEveryClick)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Destroys the old windows before the new ones are built. Assigning alone would construct
        // the new set first and have both alive for a moment.
        app.reset();
        app = std::make_unique<AppWindows>();
        // The pointer still refers to the destroyed dialog and has to be fetched again before
        // ctl() uses it.
        dlg = &app->option();
        // click() does nothing on a disabled button, so the order in a row matters: Option3(6) can
        // be chosen only after Option3(1) has enabled its frame.
        for (const char* click : c.clicks)
            ctl<QAbstractButton>(click)->click();
        for (const State& s : c.expected) {
            QWidget* w = ctl(s.name);
            ASSERT_NE(w, nullptr) << s.name;
            // isEnabled() takes the parents into account, so Combo2 reads as disabled when just
            // Frame3 around it was switched off.
            EXPECT_EQ(w->isEnabled(), s.enabled) << s.name;
            EXPECT_EQ(shownOnItsPage(w), s.visible) << s.name;
        }
    }
}

// Goes through the three kinds of rule in turn: greyed lists, hidden image frames and the hidden
// ticket frames. Each time a value other than the start value is set, so a reset to the default
// would be noticed.
TEST_F(OptionDialogTest, DisablingOrHidingKeepsTheValues)
{
    ctl<QAbstractButton>("Check3(0)")->click();
    ctl<QComboBox>("Combo4(0)")->setCurrentIndex(6);
    // Has to come while Check3(0) is still on, since the click would have no effect on a greyed
    // box.
    ctl<QAbstractButton>("Check3(4)")->click();
    ctl<QAbstractButton>("Check3(0)")->click();
    EXPECT_FALSE(ctl("Combo4(0)")->isEnabled());
    EXPECT_EQ(ctl<QComboBox>("Combo4(0)")->currentIndex(), 6);
    EXPECT_TRUE(ctl<QCheckBox>("Check3(4)")->isChecked());

    ctl<QAbstractButton>("Option3(1)")->click();
    ctl<QAbstractButton>("Option3(6)")->click();
    ctl<QLineEdit>("txtSelectPanel(0)")->setText(QStringLiteral("/panels/off.bmp"));
    // Hides the image frames again; the choice and the path inside them are then read without
    // being shown.
    ctl<QAbstractButton>("Option3(0)")->click();
    EXPECT_TRUE(ctl<QRadioButton>("Option3(6)")->isChecked());
    EXPECT_EQ(ctl<QLineEdit>("txtSelectPanel(0)")->text(), QStringLiteral("/panels/off.bmp"));

    ctl<QAbstractButton>("chkUseSeiriPrev")->click();
    ctl<QLineEdit>("txtSeiriPlgDir")->setText(QStringLiteral("/plugins/a.4SP"));
    ctl<QAbstractButton>("Option4(2)")->click();
    // Off and on again, so the values must outlast both the hiding and the showing of the frames.
    ctl<QAbstractButton>("chkUseSeiriPrev")->click();
    ctl<QAbstractButton>("chkUseSeiriPrev")->click();
    EXPECT_TRUE(shownOnItsPage(ctl("Frame10")));
    EXPECT_EQ(ctl<QLineEdit>("txtSeiriPlgDir")->text(), QStringLiteral("/plugins/a.4SP"));
    EXPECT_TRUE(ctl<QRadioButton>("Option4(2)")->isChecked());
}

// setChecked() sends toggled but not clicked, so a rule that listened to clicked alone would pass
// the tests above and fail here.
TEST_F(OptionDialogTest, ASetStateHasTheEffectOfAClick)
{
    // The settings restore sets check boxes and option buttons; the rules follow as on a click.
    dlg->Check1->setChecked(false);
    EXPECT_FALSE(dlg->Frame3->isEnabled());
    dlg->Option3[1]->setChecked(true);
    EXPECT_TRUE(shownOnItsPage(dlg->Frame6[2]));
    dlg->Check3[3]->setChecked(true);
    EXPECT_TRUE(dlg->Combo4[4]->isEnabled());
    dlg->chkUseSeiriPrev->setChecked(true);
    EXPECT_TRUE(shownOnItsPage(dlg->Frame7));
}

// Option buttons exclude each other within their frame and not by the numbers in their names:
// Option3 alone forms four groups, one in Frame4 and one in each Frame6.
TEST_F(OptionDialogTest, OptionGroupsAreIndependent)
{
    struct Group {
        const char* first;  // selected at the start
        const char* second;
    };
    // The first pair must stay ahead of the other Option3 pairs. Clicking Option3(1) enables the
    // three image frames, without which the clicks in them would do nothing. Option6 starts with
    // index 1 selected, so its pair is the other way round.
    const Group groups[] = {
        {"Option3(0)", "Option3(1)"}, {"Option3(7)", "Option3(6)"}, {"Option3(3)", "Option3(2)"},
        {"Option3(4)", "Option3(5)"}, {"Option6(1)", "Option6(0)"}, {"Option2(0)", "Option2(1)"},
        {"Option7(0)", "Option7(1)"}, {"Option2(2)", "Option2(3)"}, {"Option4(0)", "Option4(1)"},
    };
    ctl<QAbstractButton>("chkUseSeiriPrev")->click(); // the date options are usable with the preview on
    for (const Group& g : groups) {
        SCOPED_TRACE(g.second);
        ctl<QAbstractButton>(g.second)->click();
        EXPECT_TRUE(ctl<QRadioButton>(g.second)->isChecked());
        EXPECT_FALSE(ctl<QRadioButton>(g.first)->isChecked());
        for (const Group& other : groups) {
            // Both addresses lie in the same array, so a greater one means a later group. Earlier
            // groups were already switched and no longer have their start choice.
            if (&other > &g) { // groups not clicked yet keep their start choice
                EXPECT_TRUE(ctl<QRadioButton>(other.first)->isChecked()) << other.first;
            }
        }
    }
    // The third date option is not in the pairs. Option4(1) is selected at this point and has to
    // give way to it.
    ctl<QAbstractButton>("Option4(2)")->click();
    EXPECT_FALSE(ctl<QRadioButton>("Option4(1)")->isChecked());
}

// Which sub-page a click in the sub-pages' place reaches.
QString frontSubPage(frmOption* dlg)
{
    // Both sub-pages cover (12, 102) to (526, 296) of the page, so the point (200, 250) lies in
    // either, and childAt() finds the one on top. It returns the innermost widget, here one of the
    // sound path fields, so the loop climbs the parents until it meets a Frame2. An empty string
    // means that none was found.
    QWidget* page = dlg->Frame1[4];
    for (QWidget* w = page->childAt(200, 250); w != nullptr && w != page; w = w->parentWidget())
        if (w->objectName().startsWith(QStringLiteral("Frame2(")))
            return w->objectName();
    return {};
}

TEST_F(OptionDialogTest, SoundSubPagesSwitchAndTheLastStaysInFront)
{
    EXPECT_EQ(frontSubPage(dlg), QStringLiteral("Frame2(1)"));
    // The button index matches the sub-page index: Option5[1] belongs to Frame2(1).
    EXPECT_TRUE(dlg->Option5[1]->isChecked());

    dlg->Option5[0]->click();
    EXPECT_EQ(frontSubPage(dlg), QStringLiteral("Frame2(0)"));
    EXPECT_TRUE(dlg->Option5[0]->isChecked());
    EXPECT_FALSE(dlg->Option5[1]->isChecked());

    // Closed with OK and shown again: the same sub-page and page are in front.
    dlg->Option1_Click(4);
    dlg->show();
    dlg->Command4_Click();
    dlg->show();
    EXPECT_EQ(frontSubPage(dlg), QStringLiteral("Frame2(0)"));
    EXPECT_TRUE(dlg->Option5[0]->isChecked());
    // The sub-page is switched once more below with the dialog hidden, which frontSubPage can
    // judge all the same.
    dlg->hide();

    // Of these two clicks the second is the real test: a checkable button on its own would pop out
    // again and leave no sub-page selected.
    dlg->Option5[1]->click();
    dlg->Option5[1]->click(); // pressing the selected one again keeps it selected
    EXPECT_EQ(frontSubPage(dlg), QStringLiteral("Frame2(1)"));
    EXPECT_TRUE(dlg->Option5[1]->isChecked());
}
} // namespace
