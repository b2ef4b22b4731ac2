// The import window over a made feed: a dropped feed is read on the worker and listed, the
// ticked route goes in under the number typed for it, and what stands in the way is asked about.
#include "tools/routeimport/ImportWindow.h"
#include "settings/SettingsCodec.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempDir.h"
#include "tests/tools/MadeFeed.h"
#include "tools/hy3conv/ToolFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

#include <filesystem>
#include <gtest/gtest.h>

using routeimport::ImportWindow;
using testing_support::FakeServices;
using testing_support::MadeFeed;
using testing_support::TempDir;

namespace {

// An ImportWindow is driven through its own fields, buttons and table over feeds on disk, while
// FakeServices records the messages and opened folders and supplies the answers. Reading and
// importing run on a worker whose result comes back through the event loop, so a test processes
// events until busy() is false before it looks at the outcome. The usual path is to open the feed,
// wait, tick a row, perhaps type a number, import and wait again. What is refused before the
// worker starts can be checked straight after the click.
const char* const kTitle = "路線データの取り込み";

// The feed is written to disk but not opened, so each test decides when it is read and can change
// the files around that moment.
class ImportWindowTest : public ::testing::Test {
protected:
    ImportWindowTest()
    {
        MadeFeed f;
        // R1 brings its own number, while R2 has an empty one and must be offered another.
        f.route("R1", "10", "駅前線").route("R2", "", "急行").route("R3", "3", "環状");
        f.stop("S1", "駅前", "Z1").stop("S2", "本町", "Z2").stop("S3", "車庫", "Z3");
        f.trip("R1", "T1", {"S1", "S2", "S3"}).trip("R2", "T2", {"S1", "S3"}).trip("R3", "T3", {"S1", "S2"});
        f.fare(150, "Z1", "Z1").fare(180, "Z1", "Z2").fare(150, "Z2", "Z2").fare(240, "Z1", "Z3");
        f.fare(200, "Z2", "Z3").fare(150, "Z3", "Z3");
        f.rules += "F99,R3,Z1,Z2,Z9\n"; // a rule by zones passed through: R3 is refused
        f.fares += "F99,300,JPY,0,0\n";
        std::filesystem::create_directories(dir.file("feed"));
        std::filesystem::create_directories(dir.file("out"));
        for (const auto& [name, bytes] : f.tables())
            dir.write("feed/" + name, bytes);
        // Replaces the folder the window offers by itself, so the imports land in the temporary
        // folder.
        window.folderField->setText(QString::fromStdString(dir.file("out")));
    }

    // Sends the enter event first, as a real drag does, and requires it to be accepted. sendEvent
    // returns only after the event is handled, so the mime data may live on the stack.
    void drop(const std::string& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
    }

    // Runs the event loop until the worker's step has come back.
    void waitIdle()
    {
        QElapsedTimer t;
        t.start();
        // The time limit makes a stuck worker a failed test rather than an endless one.
        while (window.busy() && t.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(window.busy());
    }

    // Column 0 holds a widget with the check box inside it, not a table item, so cell() can't be
    // used for that column. The row must exist: the pointers are not checked.
    QCheckBox* tick(int row) { return window.table->cellWidget(row, 0)->findChild<QCheckBox*>(); }
    std::string cell(int row, int column) { return window.table->item(row, column)->text().toStdString(); }
    std::string summary() { return window.summary->toPlainText().toStdString(); }

    // Members are destroyed in reverse order, so the window goes first, while the fake services
    // and the folder it uses are still there.
    TempDir dir;
    FakeServices services;
    ImportWindow window;
};

} // namespace

TEST_F(ImportWindowTest, ADroppedFeedIsListedAndTheTickedRouteImportedUnderItsNumber)
{
    EXPECT_FALSE(window.importButton->isEnabled()); // with no feed open there is nothing to import
    drop(dir.file("feed"));
    // No events have been processed since the drop, so this sees the window while the step is
    // still under way.
    EXPECT_TRUE(window.busy()); // read on the worker: the window goes on meanwhile
    EXPECT_TRUE(window.cancelButton->isEnabled());
    EXPECT_FALSE(window.openZipButton->isEnabled());
    waitIdle();
    EXPECT_EQ(window.feedField->text().toStdString(), dir.file("feed"));
    ASSERT_EQ(window.table->rowCount(), 3);
    EXPECT_EQ(cell(0, 1), "10");
    EXPECT_EQ(cell(0, 2), "R1");
    EXPECT_EQ(cell(0, 3), "駅前線");
    EXPECT_EQ(cell(0, 4), "駅前 → 車庫");
    EXPECT_EQ(cell(0, 5), "3");
    EXPECT_EQ(cell(0, 6), "1");
    EXPECT_EQ(cell(0, 7), "そろっている");
    EXPECT_EQ(cell(1, 1), "1");
    // R3 is named 3 in the feed, but a refused route shows a dash and can be neither ticked nor
    // renumbered.
    EXPECT_EQ(cell(2, 1), "-");
    EXPECT_EQ(cell(2, 7).rfind("取り込めません：", 0), 0u) << cell(2, 7);
    EXPECT_FALSE(tick(2)->isEnabled());
    EXPECT_FALSE(window.table->item(2, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(window.table->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(window.cancelButton->isEnabled());
    EXPECT_EQ(window.progressBar->value(), 1000);

    tick(0)->click();
    // Full-width digits, as an input method types them; the file names and routes.csv below have
    // plain 321.
    window.table->item(0, 1)->setText(QStringLiteral("３２１"));
    window.importButton->click();
    waitIdle();
    // The output folder was empty, so there was nothing to ask about.
    EXPECT_TRUE(services.messages.shown.empty());
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("out")))
        names.push_back(e.path().filename());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"321.hy3", "321tp.csv", "routes.csv"}));
    EXPECT_EQ(farecsv::readFileBytes(dir.file("out/routes.csv")),
              "number,route_id,name,first_stop,last_stop,stops\n321,R1,駅前線,駅前,車庫,3\n");
    EXPECT_EQ(summary().rfind("取り込みました。書き込んだファイル（3 個）：321.hy3、321tp.csv、routes.csv\n", 0), 0u)
        << summary();

    window.showFolderButton->click();
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{dir.file("out")});
}

TEST_F(ImportWindowTest, FilesInTheWayAreReplacedOnlyWhenTheUserSaysSo)
{
    drop(dir.file("feed"));
    waitIdle();
    // Takes the name R1's offered number 10 leads to, so the import finds its file already there.
    dir.write("out/10.hy3", "mine");
    tick(0)->click();
    services.messages.answers = {platform::MsgAnswer::No};
    window.importButton->click();
    EXPECT_TRUE(testing_support::showedOnly(services.messages,
                                            {"書き込み先にもう次のファイルがあります：\n  10.hy3\n置き換えますか？",
                                             kTitle, platform::MsgIcon::Question, platform::MsgButtons::YesNo}));
    // After No the worker isn't started, so there is nothing to wait for.
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(farecsv::readFileBytes(dir.file("out/10.hy3")), "mine");

    services.messages.shown.clear();
    window.importButton->click(); // answered Yes
    waitIdle();
    EXPECT_NE(farecsv::readFileBytes(dir.file("out/10.hy3")), "mine");
    EXPECT_TRUE(std::filesystem::exists(dir.file("out/10tp.csv")));
}

TEST_F(ImportWindowTest, WhatCannotBeImportedIsSaidAndNothingIsWritten)
{
    drop(dir.file("feed"));
    waitIdle();
    struct Case {
        std::function<void()> set;
        const char* text;
    };
    // The cases build on one another and must stay in this order. The second ticks R1; the third
    // gives it 1, the number R2 is offered, and ticks R2; the fourth unticks R2 again, so that
    // only the folder is wrong.
    const Case cases[] = {
        {[] {}, "取り込む路線にチェックを付けてください。"},
        {[&] {
             tick(0)->click();
             window.table->item(0, 1)->setText(QStringLiteral("12a"));
         },
         "路線 R1：系統番号は数字で入れてください。"},
        {[&] {
             window.table->item(0, 1)->setText(QStringLiteral("1"));
             tick(1)->click();
         },
         "系統番号 1 が路線 R1 と路線 R2 に付いています。別の番号にしてください。"},
        {[&] {
             tick(1)->click();
             window.folderField->setText(QString::fromStdString(dir.write("file", "")));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        services.messages.shown.clear();
        c.set();
        window.importButton->click();
        // The last case has no fixed text because its message contains the temporary folder's
        // path.
        const std::string expected =
            c.text ? c.text : "書き込み先 " + dir.file("file") + " はフォルダーではありません。";
        EXPECT_TRUE(testing_support::showedOnly(
            services.messages, {expected, kTitle, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok}));
        EXPECT_FALSE(window.busy());
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("out")));
}

TEST_F(ImportWindowTest, AFeedThatCannotBeReadLeavesTheRoutesReadBefore)
{
    drop(dir.file("feed"));
    waitIdle();
    // The first reading is complete by now, so only the second one misses the table.
    std::filesystem::remove(dir.file("feed/trips.txt"));
    window.openFeed(dir.file("feed"));
    waitIdle();
    EXPECT_EQ(summary().rfind("路線データを読めません：", 0), 0u) << summary();
    EXPECT_NE(summary().find("trips.txt"), std::string::npos);
    EXPECT_EQ(window.table->rowCount(), 3);
    EXPECT_TRUE(window.importButton->isEnabled());
}

// Depends on the surroundings of the test run: HOME must be set and name an existing folder, and
// no board settings may be found.
TEST(ImportWindow, OffersTheHomeFolderWithoutTheBoardsSettings)
{
    ImportWindow window;
    EXPECT_EQ(window.windowTitle().toStdString(), "路線データの取り込み");
    EXPECT_EQ(window.folderField->text().toStdString(), std::getenv("HOME"));
}

TEST(ImportWindow, OffersTheBoardsFareFolderAndSaysWhereTheBoardReadsAnnouncements)
{
    TempDir dir;
    for (const char* folder : {"bin", "fares", "feed"})
        std::filesystem::create_directory(dir.file(folder));
    // The tapes folder is named but never created; the note needs only its path, and that it
    // differs from the fare folder.
    SettingsData board;
    board.Option.Folder.FareFolder = dir.file("fares");
    board.Option.Folder.TapeFolder = dir.file("tapes");
    dir.write("bin/TVN-30.in4", encodeSettings(board));
    // Must stand before the window is made, since the settings are looked for beside this path and
    // the folder field is already filled when first read.
    const platform::Override exe(platform::services().exePath, dir.file("bin/tvn-import"));
    MadeFeed f;
    f.route("R1", "10", "駅前線").stop("S1", "駅前", "Z1").stop("S2", "車庫", "Z2").trip("R1", "T1", {"S1", "S2"});
    f.fare(150, "Z1", "Z1").fare(180, "Z1", "Z2").fare(150, "Z2", "Z2");
    for (const auto& [name, bytes] : f.tables())
        dir.write("feed/" + name, bytes);

    FakeServices services;
    ImportWindow window;
    EXPECT_EQ(window.folderField->text().toStdString(), dir.file("fares"));
    window.openFeed(dir.file("feed"));
    QElapsedTimer t;
    t.start();
    // Both waits share one timer, so together they have 30 seconds.
    while (window.busy() && t.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    window.setChecked(0, true);
    window.importButton->click();
    while (window.busy() && t.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(std::filesystem::exists(dir.file("fares/10.hy3")));
    const std::string text = window.summary->toPlainText().toStdString();
    EXPECT_NE(text.find("放送用データ（〜tp.csv）と読み（yomi.csv）は " + dir.file("tapes") + " から読みます。"),
              std::string::npos)
        << text;
}
