// OK on the options dialog: SetProp applies the look settings to the board, then the dialog hides.
#include "platform/qt/Controls.h"
#include "platform/qt/VbColor.h"
#include "tests/panel/PanelFixture.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>

using namespace testing_support;
using platform::rgb;

namespace {

class SetProp : public PanelTest {
protected:
    /// The digits' back, unlit and lit colours setLook() chooses.
    const uint32_t digitColours[3] = {rgb(1, 2, 3), rgb(4, 5, 6), rgb(7, 8, 9)};

    /// Chooses a look unlike the dialog's start values: labels off, the digits' and the
    /// stop-name display's colours, the stop name's and next-stop mark's type, and panels set
    /// one by one (each test picks its own picture).
    void setLook(frmOption& o)
    {
        o.Check1->setChecked(false);
        for (size_t i = 0; i < 3; ++i)
            o.Command8[i]->setColour(digitColours[i]);
        o.Command9[0]->setColour(rgb(10, 11, 12));
        o.Command9[1]->setColour(rgb(13, 14, 15));
        o.Command9[2]->setColour(rgb(16, 17, 18));
        o.Combo3->setCurrentIndex(2);
        o.Check4->setChecked(true);
        o.Combo6->setCurrentIndex(1);
        o.Combo5->setCurrentIndex(3);
        o.Check5->setChecked(true);
        o.Option3[1]->setChecked(true);
    }

    /// The three colours of every fare digit and both clock digits, checked against one triple.
    void expectDigitColours(uint32_t back, uint32_t unlit, uint32_t lit)
    {
        // Entry 0 is skipped because the fare digits are numbered from 1; the clock digits are
        // taken from their first entry.
        std::vector<Q_Degit*> digits(board().Degit.begin() + 1, board().Degit.end());
        digits.insert(digits.end(), board().TimeDegit.begin(), board().TimeDegit.end());
        for (Q_Degit* d : digits) {
            EXPECT_EQ(d->BackColor(), back) << d->objectName().toStdString();
            EXPECT_EQ(d->BaseForeColor(), unlit) << d->objectName().toStdString();
            EXPECT_EQ(d->DegitForeColor(), lit) << d->objectName().toStdString();
        }
    }
};

} // namespace

TEST_F(SetProp, OkAppliesEveryItemThenHides)
{
    frmOption& o = opt();
    ctl().Option4[1]->click(); // backlight ON1
    setLook(o);
    o.Combo2->setCurrentIndex(3);
    o.Check2->setChecked(true);
    o.Command5[1]->setColour(rgb(200, 0, 100));
    o.Option3[2]->setChecked(true);
    o.txtSelectPanel[1]->setText(QString::fromStdString(writePicture("on1.bmp", QSize(614, 263), Qt::red, "BMP")));

    o.show();
    o.Command4_Click();
    EXPECT_FALSE(o.isVisible());

    for (int k = 1; k <= 30; ++k)
        EXPECT_TRUE(label(k)->isHidden()) << k;
    EXPECT_EQ(label(1)->text(), "な し");
    EXPECT_EQ(label(2)->text(), "０２");
    EXPECT_EQ(labelsNotIn(QColor(200, 0, 100)), 0);
    expectDigitColours(digitColours[0], digitColours[1], digitColours[2]);
    const ChimeiCtl_C2* name = board().ChimeiCtl;
    EXPECT_EQ(name->BackColor(), rgb(10, 11, 12));
    EXPECT_EQ(name->ForeColor(), rgb(13, 14, 15));
    EXPECT_EQ(name->FontMode(), 2);
    EXPECT_TRUE(name->FontBold());
    EXPECT_EQ(name->TsugiwaMode(), 1);
    EXPECT_EQ(name->TsugiwaColor(), rgb(16, 17, 18));
    EXPECT_EQ(name->TsugiwaFontMode(), 3);
    EXPECT_TRUE(name->TsugiwaBold());
    EXPECT_TRUE(faceIs(QSize(614, 263), Qt::red)); // the backlight re-applied last
    EXPECT_TRUE(fakes.messages.shown.empty());

    // Labels come back with the check box.
    o.Check1->setChecked(true);
    o.SetProp();
    for (int k = 1; k <= 30; ++k)
        EXPECT_FALSE(label(k)->isHidden()) << k;
}

TEST_F(SetProp, TheDialogsStartValuesGiveTheBoardItsDesignLook)
{
    opt().SetProp();
    EXPECT_EQ(label(1)->text(), "１");
    EXPECT_EQ(label(30)->text(), "３０");
    EXPECT_EQ(labelsNotIn(QColor(0, 128, 0)), 0);
    // The lowest byte is red, so 0x72D2F8 means red F8, green D2 and blue 72.
    expectDigitColours(0x808080, 0x969696, 0x72D2F8);
    // The stop-name lists start with nothing selected.
    const ChimeiCtl_C2* name = board().ChimeiCtl;
    // A list with nothing selected has index -1, and the display keeps that value for both font
    // modes.
    EXPECT_EQ(name->FontMode(), -1);
    EXPECT_EQ(name->TsugiwaMode(), 0); // the display stores 0 for a mode it does not know
    EXPECT_EQ(name->TsugiwaFontMode(), -1);
    EXPECT_EQ(name->ForeColor(), 0x00FFFFu);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SetProp, AppliesTheItemsInOrderWithTheBacklightLast)
{
    frmOption& o = opt();
    setLook(o);
    o.Combo2->setCurrentIndex(2);
    o.Command5[0]->setColour(rgb(1, 1, 1));
    o.Option3[6]->setChecked(true);
    o.txtSelectPanel[0]->setText(QString::fromStdString(writePicture("off.bmp", QSize(614, 263), Qt::red, "BMP")));
    const auto newPicture = [this] { return faceIs(QSize(614, 263), Qt::red); };

    // What changes on the board, step by step; "*" marks a change seen after the new picture.
    std::vector<std::string> steps;
    const auto seen = [&](const std::string& what) {
        const std::string entry = what + (newPicture() ? "*" : "");
        if (steps.empty() || steps.back() != entry)
            steps.push_back(entry);
    };
    struct LabelWatch : QObject {
        std::function<void(const std::string&)> seen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::HideToParent) seen("hide");
            if (e->type() == QEvent::FontChange) seen("font");
            if (e->type() == QEvent::PaletteChange) seen("colour");
            return false;
        }
    } watch;
    watch.seen = seen;
    for (int k = 1; k <= 30; ++k)
        label(k)->installEventFilter(&watch);
    // Within each digit and within the stop-name display the properties go in their order:
    // at every change the ones already new are the first ones.
    const auto prefix = [](const std::vector<bool>& isNew) {
        return std::is_sorted(isNew.begin(), isNew.end(), std::greater<>());
    };
    std::vector<Q_Degit*> digits(board().Degit.begin() + 1, board().Degit.end());
    digits.insert(digits.end(), board().TimeDegit.begin(), board().TimeDegit.end());
    for (Q_Degit* d : digits)
        QObject::connect(d, &Q_Degit::PropertyChanged, [&, d] {
            EXPECT_TRUE(prefix({d->BackColor() == digitColours[0], d->BaseForeColor() == digitColours[1],
                                d->DegitForeColor() == digitColours[2]}));
            seen("digits");
        });
    ChimeiCtl_C2* name = board().ChimeiCtl;
    QObject::connect(name, &ChimeiCtl_C2::PropertyChanged, [&] {
        EXPECT_TRUE(prefix({name->BackColor() == rgb(10, 11, 12), name->ForeColor() == rgb(13, 14, 15),
                            name->FontMode() == 2, name->FontBold(), name->TsugiwaMode() == 1,
                            name->TsugiwaColor() == rgb(16, 17, 18), name->TsugiwaFontMode() == 3,
                            name->TsugiwaBold()}));
        seen("name");
    });

    o.SetProp();
    EXPECT_EQ(steps, (std::vector<std::string>{"hide", "font", "colour", "digits", "name"}));
    EXPECT_TRUE(newPicture());
    EXPECT_EQ(label(1)->text(), "な し");
    for (int k = 1; k <= 30; ++k)
        label(k)->removeEventFilter(&watch);
}
