// The real format dialog, driven as a user would: change the three settings, then OK or cancel.
#include "reslib/FormatDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the dialog once it is shown modally; polls while it lives.
class WhenShown {
public:
    explicit WhenShown(std::function<void(QDialog&)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                timer_.stop();
                act_(*dlg);
            }
        });
        timer_.start(5);
    }

private:
    std::function<void(QDialog&)> act_;
    QTimer timer_;
};

template <typename T>
T* child(QDialog& d, const char* name)
{
    T* w = d.findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(FormatDialog, OkReturnsOneWithTheChosenValues)
{
    int16_t zeroMode = 0, shift = 0, fillZero = 0;
    bool ranges = false;
    WhenShown driver([&](QDialog& d) {
        auto* zero = child<QComboBox>(d, "cmbZeroMode");
        auto* sh = child<QSpinBox>(d, "spnShift");
        auto* fill = child<QSpinBox>(d, "spnFillZero");
        ranges = zero->count() == 4 && sh->minimum() == 0 && sh->maximum() == 3 && fill->minimum() == 0
                 && fill->maximum() == 4 && d.isModal();
        zero->setCurrentIndex(2);
        sh->setValue(1);
        fill->setValue(3);
        child<QPushButton>(d, "cmdOK")->click();
    });
    EXPECT_EQ(reslib::Call_dlg100(nullptr, 4, zeroMode, shift, fillZero), 1);
    EXPECT_TRUE(ranges);
    EXPECT_EQ(zeroMode, 2);
    EXPECT_EQ(shift, 1);
    EXPECT_EQ(fillZero, 3);
}

TEST(FormatDialog, CancelLeavesTheValuesUnchangedEvenWhenOutOfRange)
{
    int16_t zeroMode = 5, shift = 9, fillZero = -1; // as a loaded setting may hold them
    int shownShift = -1;
    WhenShown driver([&](QDialog& d) {
        shownShift = child<QSpinBox>(d, "spnShift")->value();
        child<QComboBox>(d, "cmbZeroMode")->setCurrentIndex(1);
        child<QPushButton>(d, "cmdCancel")->click();
    });
    EXPECT_EQ(reslib::Call_dlg100(nullptr, 2, zeroMode, shift, fillZero), 0);
    EXPECT_EQ(shownShift, 1); // shown within the range of two cells
    EXPECT_EQ(zeroMode, 5);
    EXPECT_EQ(shift, 9);
    EXPECT_EQ(fillZero, -1);
}

// The list shows mode m's own words at entry m, so the entry picked is the mode returned;
// no two modes read alike, and a mode beyond the four has no words.
TEST(FormatDialog, TheListDescribesEachZeroModeAtItsOwnEntry)
{
    int16_t zeroMode = 3, shift = 0, fillZero = 0;
    QStringList shown;
    WhenShown driver([&](QDialog& d) {
        auto* zero = child<QComboBox>(d, "cmbZeroMode");
        for (int i = 0; i < zero->count(); ++i)
            shown << zero->itemText(i);
        EXPECT_EQ(zero->currentIndex(), 3); // opens on the mode given
        child<QPushButton>(d, "cmdCancel")->click();
    });
    reslib::Call_dlg100(nullptr, 4, zeroMode, shift, fillZero);
    ASSERT_EQ(shown.size(), 4);
    for (int m = 0; m <= 3; ++m) {
        EXPECT_EQ(shown[m], QString::fromUtf8(reslib::zeroModeText(m))) << m;
        EXPECT_FALSE(shown[m].isEmpty()) << m;
        EXPECT_EQ(shown.count(shown[m]), 1) << m;
    }
    EXPECT_STREQ(reslib::zeroModeText(4), "");
    EXPECT_STREQ(reslib::zeroModeText(-1), "");
}
