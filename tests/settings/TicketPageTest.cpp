// Page 5's plug-in chooser and clear button with the sample plug-ins: the property lines, the
// notes, the control panel's company list and preview size, what stays and what empties.
#include "platform/qt/Controls.h"
#include "platform/qt/PictureBox.h"
#include "route/frmCtl.h"
#include "tests/settings/OptionFixture.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace std::string_literals;

namespace {

// The tests hand this path in and compare the path box with it, so both sides must be built here.
std::string sample(const char* name) { return testing_support::sourcePath(std::string("samples/plugins/") + name); }

class TicketPage : public OptionDialogTest {
protected:
    // The base builds `dlg`, so it runs first. The click is a toggle and leaves the preview
    // switched on; the test that switches it off and on relies on that start.
    void SetUp() override
    {
        OptionDialogTest::SetUp();
        dlg->chkUseSeiriPrev->click();
    }

    /// "..." answered with `path` ("" cancels).
    void choose(const std::string& path)
    {
        // The click runs the handler at once, and the handler calls the chooser below, so the
        // answer has to be in place before it.
        answer = path;
        dlg->Command1->click();
    }
    QStringList properties() const
    {
        QStringList out;
        for (int i = 0; i < dlg->List1->count(); ++i)
            out << dlg->List1->item(i)->text();
        return out;
    }
    QStringList companies()
    {
        QStringList out;
        for (int i = 0; i < app->ctl().Combo1->count(); ++i)
            out << app->ctl().Combo1->itemText(i);
        return out;
    }
    QSize preview() { return app->ctl().picSeirikenPrev->size(); }

    // What one opening of the chooser was asked for, kept by value so that a test can look after
    // the click has returned.
    struct Call {
        QWidget* owner;
        int flags;
        std::string filter, initial, title;
    };
    std::vector<Call> calls;
    std::string answer;
    testing_support::TempDir dir;
    // Stands in for the file dialog: it records the request and returns `answer`. It uses `calls`
    // and `answer` through `this`, so it is declared after them and destroyed before them.
    platform::Override<reslib::FileDialogFn> chooser_{
        reslib::dialogs().file, [this](QWidget* owner, int flags, const std::string& filter, const std::string& initial,
                                       const std::string& title) {
            calls.push_back({owner, flags, filter, initial, title});
            return answer;
        }};
};

TEST_F(TicketPage, ChoosingAPluginFillsThePageTheCompanyListAndThePreviewSize)
{
    choose(sample("barcode.4SP"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].owner, dlg);
    EXPECT_EQ(calls[0].flags, 0);
    // The filter is a description, a NUL, a pattern and two closing NULs. The `s` suffix keeps
    // them in the string; as a plain literal it would end at the first NUL and the pattern would
    // drop out of the comparison.
    EXPECT_EQ(calls[0].filter, "整理券プラグイン(*.4SP)\0*.4SP\0\0"s);
    EXPECT_EQ(calls[0].initial, "");
    EXPECT_EQ(calls[0].title, "プラグインの選択");

    EXPECT_EQ(dlg->txtSeiriPlgDir->text().toStdString(), sample("barcode.4SP"));
    // These ten lines are what the later checks for a count of 10 rest on.
    EXPECT_EQ(properties(), (QStringList{"日付の印字 ---> 可能", "時刻の印字 ---> 可能", "系統番号の印字 ---> 可能",
                                         "停名の印字 ---> 可能", "バーコード印字 ---> 可能", "バーコード本数 ---> 2",
                                         "バーコード系統方式 ---> 連番式", "設定可能な系統範囲 ---> 1 ～ 999",
                                         "停留所認識範囲 ---> 1 ～ 299", "社名切り替え:---> 可能"}));
    EXPECT_TRUE(dlg->txtPlginComment->toPlainText().startsWith(QStringLiteral("日付・時刻・系統番号")));
    EXPECT_EQ(companies(), (QStringList{"東西交通", "南北バス", "中央観光バス"}));
    EXPECT_EQ(app->ctl().Combo1->currentIndex(), -1); // no company until the user picks one
    EXPECT_EQ(preview(), QSize(236, 116));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TicketPage, APluginWithoutCompaniesLeavesTheEmptiedListEmpty)
{
    // barcode.4SP comes first so that three companies are there to be emptied; plain.4SP alone
    // would find nothing to remove.
    choose(sample("barcode.4SP"));
    choose(sample("plain.4SP"));
    EXPECT_EQ(properties().size(), 6);
    EXPECT_EQ(properties().back(), QStringLiteral("社名切り替え:---> 不可"));
    EXPECT_TRUE(companies().isEmpty());
    EXPECT_EQ(preview(), QSize(220, 93));
}

TEST_F(TicketPage, ARefusedFileIsReportedAndThePreviousPluginStays)
{
    choose(sample("barcode.4SP"));
    const QString notes = dlg->txtPlginComment->toPlainText();
    // The first file exists but holds ordinary text, the second was not created. Both must end in
    // the same message.
    for (const std::string& bad : {dir.write("notes.4SP", "整理券のメモ\n"), dir.file("missing.4SP")}) {
        SCOPED_TRACE(bad);
        // Without this the second round would still hold the first round's message, and the check
        // for a single one would fail.
        fakes.messages.shown.clear();
        choose(bad);
        EXPECT_TRUE(testing_support::showedOnly(fakes.messages,
                                                {.text = "指定したファイルはプラグインでないか、内容が不正です",
                                                 .title = "プラグインロードエラー",
                                                 .icon = platform::MsgIcon::Critical,
                                                 .buttons = platform::MsgButtons::Ok}));
        EXPECT_EQ(dlg->txtSeiriPlgDir->text().toStdString(), sample("barcode.4SP"));
        EXPECT_EQ(properties().size(), 10);
        EXPECT_EQ(dlg->txtPlginComment->toPlainText(), notes);
        // The companies do not stay with the rest. The first refusal empties the list, while the
        // path, the ten lines, the notes and the size are still those of barcode.4SP.
        EXPECT_TRUE(companies().isEmpty());
        EXPECT_EQ(preview(), QSize(236, 116));
    }
}

TEST_F(TicketPage, ACancelledChooserChangesNothing)
{
    choose(sample("barcode.4SP"));
    // An empty answer stops the handler before it touches the company list, unlike a refused file:
    // the three companies are still there.
    choose("");
    EXPECT_EQ(dlg->txtSeiriPlgDir->text().toStdString(), sample("barcode.4SP"));
    EXPECT_EQ(companies().size(), 3);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TicketPage, ClearingKeepsTheCompanyListAndThePreviewSize)
{
    // coupon.4SP has a size of its own, 180 x 112. Had clearing put the preview back to the 220 x
    // 93 seen with no plug-in loaded, the last check would show it.
    choose(sample("coupon.4SP"));
    dlg->Command11->click();
    EXPECT_TRUE(dlg->txtSeiriPlgDir->text().isEmpty());
    EXPECT_EQ(dlg->List1->count(), 0);
    EXPECT_TRUE(dlg->txtPlginComment->toPlainText().isEmpty());
    EXPECT_EQ(companies(), QStringList{"港町市営バス"});
    EXPECT_EQ(preview(), QSize(180, 112));
}

TEST_F(TicketPage, SwitchingThePreviewOffHidesAndDisablesBothFramesAndOnShowsThemUnchanged)
{
    choose(sample("coupon.4SP"));
    // The chosen option and the label's text stand for what a user has set in the frames; hiding
    // must not reset them.
    dlg->Option4[2]->setChecked(true);
    dlg->Label10->setText(QStringLiteral("2024/03/05"));
    const std::vector<platform::Frame*> frames{dlg->Frame10, dlg->Frame7};
    // Off comes first because SetUp left the box checked, and a click can only reverse it.
    for (const bool on : {false, true}) {
        dlg->chkUseSeiriPrev->click();
        ASSERT_EQ(dlg->chkUseSeiriPrev->isChecked(), on);
        for (platform::Frame* f : frames) {
            // isHidden() tells whether the frame itself was hidden. isVisible() would also be
            // false while a window around it is not shown.
            EXPECT_EQ(f->isHidden(), !on) << f->objectName().toStdString() << " on=" << on;
            EXPECT_EQ(f->isEnabled(), on) << f->objectName().toStdString() << " on=" << on;
        }
        EXPECT_EQ(dlg->txtSeiriPlgDir->text().toStdString(), sample("coupon.4SP"));
        EXPECT_EQ(properties().size(), 10);
        EXPECT_TRUE(dlg->txtPlginComment->toPlainText().startsWith(QStringLiteral("桃色の小型整理券です。")));
        EXPECT_TRUE(dlg->Option4[2]->isChecked());
        EXPECT_EQ(dlg->Label10->text(), QStringLiteral("2024/03/05"));
    }
}

TEST_F(TicketPage, SetPlginRefusesAnEmptyNameOrABrokenFileSilently)
{
    choose(sample("coupon.4SP"));
    EXPECT_EQ(dlg->SetPlgin(""), 0);
    // The file begins like a plug-in but is refused. Its width of 99 would show in the preview if
    // values were applied before the whole file was accepted; the size stays 180 x 112.
    EXPECT_EQ(dlg->SetPlgin(dir.write("half.4SP", "TVN-TICKET 1\n[ticket]\nwidth = 99\n")), 0);
    EXPECT_EQ(properties().size(), 10);
    EXPECT_EQ(preview(), QSize(180, 112));
    // SetPlgin reports failure through its result of 0 alone; the error message belongs to the
    // route through the button.
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_NE(dlg->SetPlgin(sample("plain.4SP")), 0);
    EXPECT_EQ(preview(), QSize(220, 93));
}

TEST_F(TicketPage, RestoredSettingsLoadTheStoredPluginSilently)
{
    // Starting from the dialog's own record leaves the other settings as they are, so the changes
    // below are the ones under test.
    OptionInfo info = dlg->GetOptionInfo();
    info.Seiriken.UsePreview = 1;
    info.Seiriken.PluginPath = sample("barcode.4SP");
    dlg->SetOptionInfo(info);
    EXPECT_EQ(properties().size(), 10);
    EXPECT_FALSE(dlg->txtPlginComment->toPlainText().isEmpty());
    EXPECT_EQ(companies().size(), 3);
    EXPECT_EQ(preview(), QSize(236, 116));
    // The path comes from the settings, so the chooser must not open.
    EXPECT_TRUE(calls.empty());
}

TEST_F(TicketPage, AStoredPathThatNoLongerLoadsLeavesThePageEmptyWithoutAMessage)
{
    // A missing file, a file that is no plug-in and no path at all should leave the page in the
    // same state.
    for (const std::string& path : {dir.file("moved.4SP"), dir.write("notes.4SP", "メモ\n"), std::string()}) {
        OptionInfo info = dlg->GetOptionInfo();
        info.Seiriken.PluginPath = path;
        dlg->SetOptionInfo(info);
        // The path box keeps the stored text even when nothing loads from it, so the setting is
        // not lost.
        EXPECT_EQ(dlg->txtSeiriPlgDir->text().toStdString(), path);
        EXPECT_EQ(dlg->List1->count(), 0) << path;
        EXPECT_TRUE(companies().isEmpty()) << path;
        EXPECT_EQ(preview(), QSize(220, 93)) << path;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

} // namespace
