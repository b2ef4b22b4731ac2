// The companion library's real choosers, driven the way a user would: the test waits for the
// modal dialog, acts in it, and closes it.
#include "platform/qt/VbColor.h"
#include "reslib/ColorDialog.h"
#include "reslib/DateDialog.h"
#include "reslib/FileDialog.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Runs `act` on the modal dialog once it is up (the chooser's own event loop runs meanwhile).
void whenModal(std::function<void(QWidget*)> act)
{
    // The zero timeout queues the action until an event loop runs, so this call must come before
    // the chooser call, which blocks until its dialog closes. The first pass of the dialog's own
    // loop then fires the timer.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* w = QApplication::activeModalWidget();
        // ASSERT_NE leaves just this lambda, not the test body, so `act` does not run on a null
        // widget.
        ASSERT_NE(w, nullptr);
        act(w);
    });
}

// Colours here are numbers with red in the low byte: 0x72D2F8 has red F8, green D2 and blue 72.
// The test follows the block both ways: its entries appear in the dialog, and an entry edited
// there comes back after OK.
TEST(ColorChooser, StartsFromTheColourAndKeepsTheBlocksCustomColours)
{
    reslib::CustColorBlock block{};
    block[0] = 0x0000FF;             // red
    // The dialog shows this entry as 0x00FF00, yet the block must still hold 0x7F00FF00
    // afterwards. An entry the user did not touch is therefore not rewritten from the dialog's
    // colour.
    block[1] = 0x7F00FF00;           // green with bits beyond the colour
    block[16] = 0xDEADBEEF;          // not a colour: kept as it is
    uint32_t colour = 0x72D2F8;
    whenModal([](QWidget* w) {
        auto* dlg = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(platform::toVbColor(dlg->currentColor()), 0x72D2F8u);
        EXPECT_EQ(platform::toVbColor(QColorDialog::customColor(0)), 0x0000FFu);
        EXPECT_EQ(platform::toVbColor(QColorDialog::customColor(1)), 0x00FF00u);
        // Slot 2 was zero in the block, so finding 0x123456 there later proves that the edit was
        // copied back.
        QColorDialog::setCustomColor(2, platform::fromVbColor(0x123456));
        dlg->setCurrentColor(platform::fromVbColor(0x00FFFF));
        dlg->accept();
    });
    EXPECT_NE(reslib::Vemo3ChooseColor(nullptr, colour, block), 0);
    EXPECT_EQ(colour, 0x00FFFFu);
    EXPECT_EQ(block[0], 0x0000FFu);
    EXPECT_EQ(block[1], 0x7F00FF00u);
    EXPECT_EQ(block[2], 0x123456u);
    EXPECT_EQ(block[16], 0xDEADBEEFu);
}

TEST(ColorChooser, CancelChangesNeitherTheColourNorTheBlock)
{
    reslib::CustColorBlock block{};
    block[3] = 0x00AA00;
    const reslib::CustColorBlock before = block;
    uint32_t colour = 0x808080;
    whenModal([](QWidget* w) {
        auto* dlg = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        // Qt keeps custom colours in static storage, so the blue stays in Qt's list even after a
        // reject. The block is unchanged only because the chooser does not copy that list back on
        // cancel.
        QColorDialog::setCustomColor(3, Qt::blue);
        dlg->setCurrentColor(Qt::red);
        dlg->reject();
    });
    EXPECT_EQ(reslib::Vemo3ChooseColor(nullptr, colour, block), 0);
    EXPECT_EQ(colour, 0x808080u);
    EXPECT_EQ(block, before);
}

TEST(DatePicker, FillsYearMonthDayOfWeekAndDayOnAChoiceOnly)
{
    reslib::DateRecord date{};
    whenModal([](QWidget* w) {
        // The calendar is found by its object name, so renaming it in the dialog breaks this
        // lookup.
        auto* calendar = w->findChild<QCalendarWidget*>(QStringLiteral("calendar"));
        ASSERT_NE(calendar, nullptr);
        calendar->setSelectedDate(QDate(2024, 3, 5));
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_NE(reslib::Call_dlg111(nullptr, date), 0);
    EXPECT_EQ(date.wYear, 2024);
    EXPECT_EQ(date.wMonth, 3);
    EXPECT_EQ(date.wDay, 5);
    EXPECT_EQ(date.wDayOfWeek, 2); // a Tuesday
    // The record started zeroed, and a picked day carries no time, so the hour stays 0.
    EXPECT_EQ(date.wHour, 0);

    // A fresh zeroed record makes a write on the cancel path show up as a nonzero year or day.
    reslib::DateRecord untouched{};
    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(reslib::Call_dlg111(nullptr, untouched), 0);
    EXPECT_EQ(untouched.wYear, 0);
    EXPECT_EQ(untouched.wDay, 0);
}

// Each test gets its own fixture object and thus its own directory, which QTemporaryDir deletes
// when the fixture goes away.
class FileChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Three names carry the wanted extension in different case; c.txt is the one the filter
        // must leave out.
        for (const char* name : {"a.4sp", "b.4SP", "c.txt", "d.4Sp"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir dir;
};

TEST_F(FileChooser, ShowsTheDescriptionsAndListsMatchingFilesWhateverTheirCase)
{
    using namespace std::string_literals;
    // The filter is a run of description and pattern pairs, each ended by a NUL. The `s` suffix
    // keeps those NULs in the string; a plain literal would be cut at the first one.
    auto dlg = reslib::makeFileDialog(nullptr, "整理券プラグイン(*.4SP)\0*.4SP\0すべて\0*.*\0\0"s, "プラグインの選択");
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("プラグインの選択"));
    auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), QStringLiteral("整理券プラグイン(*.4SP)"));

    auto* model = dlg->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    dlg->setDirectory(dir.path());
    const QModelIndex root = model->index(dir.path());
    QElapsedTimer clock;
    clock.start();
    // QFileSystemModel reads a directory in the background, so rows arrive only while events are
    // processed. The loop stops at three rows or after five seconds, and the list check below then
    // reports what is lacking.
    while (model->rowCount(root) < 3 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    QStringList listed;
    for (int r = 0; r < model->rowCount(root); ++r) {
        const QModelIndex i = model->index(r, 0, root);
        // A file that fails the name filter may stay in the model as a disabled row, so just the
        // enabled ones count as listed.
        if (model->flags(i) & Qt::ItemIsEnabled)
            listed << model->fileName(i);
    }
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("a.4sp"), QStringLiteral("b.4SP"), QStringLiteral("d.4Sp")}));
}

TEST_F(FileChooser, ReturnsTheFullPathOrEmptyOnCancel)
{
    using namespace std::string_literals;
    const QString chosen = dir.filePath(QStringLiteral("b.4SP"));
    whenModal([chosen](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->selectFile(chosen);
        // QFileDialog declares accept() protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own accept still runs.
        static_cast<QDialog*>(dlg)->accept();
    });
    EXPECT_EQ(reslib::Vemo3FileDlg(nullptr, 0, "P(*.4SP)\0*.4SP\0\0"s, "", "t"), chosen.toStdString());

    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(reslib::Vemo3FileDlg(nullptr, 0, "P(*.4SP)\0*.4SP\0\0"s, "", "t"), "");
}
} // namespace
