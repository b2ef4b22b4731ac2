/*
 * Exercises the options dialog's folder page and its page switching through real button clicks.
 * The folder chooser and the shell are replaced by doubles, so the tests decide the chooser's
 * answer and read back what the shell was asked to open. Page order is judged from the stacking of
 * the dialog's frames.
 */
#include "app/AppWindows.h"
#include "platform/qt/Controls.h"
#include "reslib/Dialogs.h"
#include "settings/frmOption.h"
#include "tests/support/FakeServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::FakeServices;

namespace {
class FoldersPage : public ::testing::Test {
protected:
    FakeServices fakes;
    AppWindows app;
};
} // namespace

TEST_F(FoldersPage, ChooserFillsTheFolderAndCancelKeepsIt)
{
    frmOption& opt = app.option();
    std::string answer = "/data/運賃";
    std::string prompt;
    // answer is captured by reference, so each later assignment changes what the next click
    // receives.
    const platform::Override chooser(reslib::dialogs().folder, [&](QWidget*, const std::string& p) { prompt = p; return answer; });
    opt.Command3[0]->click();
    EXPECT_EQ(prompt, "フォルダーを選択してください");
    EXPECT_EQ(opt.Text2[0]->text(), "/data/運賃");
    // An empty answer stands for a cancelled chooser.
    answer = "";
    opt.Command3[0]->click();
    EXPECT_EQ(opt.Text2[0]->text(), "/data/運賃");
    answer = "/data/tape";
    opt.Command3[1]->click();
    EXPECT_EQ(opt.Text2[1]->text(), "/data/tape");
    EXPECT_EQ(opt.Text2[0]->text(), "/data/運賃");
}

TEST_F(FoldersPage, OpenButtonsAskTheShellForTheTypedFolder)
{
    frmOption& opt = app.option();
    opt.Text2[1]->setText("/srv/tape");
    opt.Command10[1]->click();
    opt.Command10[0]->click();
    // The requests arrive in click order, and the untouched folder is passed on as an empty
    // string.
    EXPECT_EQ(fakes.shell.opened, (std::vector<std::string>{"/srv/tape", ""}));
}

TEST_F(FoldersPage, OpensOnPageZeroAndKeepsTheLastPage)
{
    frmOption& opt = app.option();
    // The frame in front is the one latest in the dialog's child list, because Qt moves a raised
    // widget to the end.
    auto front = [&opt] {
        qsizetype best = -1;
        int at = -1;
        for (int i = 0; i < 6; ++i) {
            const qsizetype idx = opt.children().indexOf(static_cast<QObject*>(opt.Frame1[static_cast<size_t>(i)]));
            if (idx > best) { best = idx; at = i; }
        }
        return at;
    };
    EXPECT_EQ(front(), 0);
    EXPECT_TRUE(opt.Option1[0]->isChecked());
    opt.Option1[3]->click();
    EXPECT_EQ(front(), 3);
    EXPECT_TRUE(opt.Option1[3]->isChecked());
    EXPECT_FALSE(opt.Option1[0]->isChecked());
    opt.show();
    // Command4 hides the dialog without going back to page 0.
    opt.Command4->click();
    EXPECT_FALSE(opt.isVisible());
    EXPECT_EQ(front(), 3);
    EXPECT_EQ(opt.objectName(), "frmOption");
    EXPECT_EQ(opt.Text2[0]->objectName(), "Text2(0)");
    EXPECT_EQ(opt.windowTitle(), "オプション");
}
