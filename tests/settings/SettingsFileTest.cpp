// The settings file with the real windows: a first run's file, every kept setting back after
// a restart, files that cannot be read, values the controls refuse, and saves that fail.
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/runtime/Clock.h"
#include "platform/qt/Controls.h"
#include "platform/files/ExePath.h"
#include "platform/files/FileStore.h"
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"
#include "route/frmCtl.h"
#include "settings/SettingsCodec.h"
#include "settings/frmOption.h"
#include "settings/mdlIniIoEx.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using testing_support::FakeServices;
using testing_support::ScopedEnv;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Starts the real windows in a temporary folder, sets or damages what the settings file holds, and
// checks the controls, the messages and the bytes of the next save. The fixture redirects the
// executable's path, the clock, the message boxes and the configuration folder, so a test reads
// and writes below its own folder. A restart is played by destroying one AppWindows and building
// another. State kept by mdlIniIoEx outlives the windows, so it has to be reset or overwritten
// wherever a test must prove that a value came from disk.
const char* const kPastTheEnd = "エラー Code:62\r\n内容:ファイルにこれ以上データがありません。";
const char* const kRefused = "エラー Code:380\r\n内容:プロパティの値が不正です。";

// Every setting the file keeps, set through the controls, each to one of two values: `far`
// picks the values furthest from a first run (the other button of every option group, the
// largest slider values, lists with nothing selected), else values near it.
void setEverything(AppWindows& app, bool far)
{
    frmOption& o = app.option();
    o.Text2[0]->setText(far ? "/home/運転士/運賃データ" : "/fares");
    o.Text2[1]->setText(far ? "/放送" : "");
    o.Check1->setChecked(!far);
    // The near colours repeat a first run's except the third, which is one off: 0x00C001 against
    // 0x00C000. The far ones have unlike bytes, so a reversed byte order would show.
    o.Command5[0]->setColour(far ? 0x000001 : 0x008000);
    o.Command5[1]->setColour(far ? 0xFFFFFF : 0x00C000);
    o.Command5[2]->setColour(far ? 0x123456 : 0x00C001);
    // 11 is the last style the list takes; a stored 12 is refused in a later test.
    o.Combo2->setCurrentIndex(far ? -1 : 11);
    o.Check2->setChecked(far);
    // Flipping the lowest bit gives the partner within a pair: far checks 1, 6, 2 and 5, near
    // checks 0, 7, 3 and 4.
    for (size_t i : {1u, 6u, 2u, 5u}) // the second button of each group
        o.Option3[far ? i : i ^ 1u]->setChecked(true);
    o.txtSelectPanel[0]->setText(far ? "/パネル/off.bmp" : "");
    o.txtSelectPanel[1]->setText(far ? "/p/オン1.gif" : "/p/on1.gif");
    o.txtSelectPanel[2]->setText(far ? "" : "/p/on2.jpg");

    o.Command8[0]->setColour(far ? 0x010203 : 0x808080);
    o.Command8[1]->setColour(far ? 0x040506 : 0x969697);
    o.Command8[2]->setColour(far ? 0x070809 : 0x72D2F8);
    for (QCheckBox* c : o.Check3)
        c->setChecked(far);
    // Indexed by `far`: row 0 holds the near selections, row 1 selects nothing in any of the five
    // lists.
    const int lists[2][5] = {{0, 29, 5, 0, 149}, {-1, -1, -1, -1, -1}};
    for (size_t i = 0; i < 5; ++i)
        o.Combo4[i]->setCurrentIndex(lists[far][i]);

    o.Command9[0]->setColour(far ? 0x0A0B0C : 0x808080);
    o.Command9[1]->setColour(far ? 0x0D0E0F : 0x00FFFF);
    o.Combo3->setCurrentIndex(far ? 4 : 0);
    o.Check4->setChecked(far);
    o.Combo6->setCurrentIndex(far ? 2 : -1);
    o.Command9[2]->setColour(far ? 0x112233 : 0x00FFFE);
    o.Combo5->setCurrentIndex(far ? 3 : -1);
    o.Check5->setChecked(!far);

    // Index 2 is passed over; the codec test's sample value keeps that sound slot empty as well.
    for (size_t i : {0u, 1u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u})
        o.txtSelectSound[i]->setText(far ? QString("/音/%1.wav").arg(i) : QString());
    o.Option2[far ? 1 : 0]->setChecked(true);
    o.Option2[far ? 3 : 2]->setChecked(true);
    o.Option6[far ? 0 : 1]->setChecked(true);
    o.Option7[far ? 1 : 0]->setChecked(true);
    o.Combo1->setCurrentIndex(far ? 149 : -1);

    o.chkUseSeiriPrev->setChecked(far);
    o.txtSeiriPlgDir->setText(far ? "/plug/整理券.4SP" : "");
    // A first run has button 0 chosen, so both sets of values pick a different one.
    o.Option4[far ? 2 : 1]->setChecked(true);
    // The near date is one day after the fixture's clock, so a date taken from the clock cannot
    // pass for the stored one.
    o.Label10->setText(far ? "1999/12/31" : "2024/03/06");

    frmCtl& ctl = app.ctl();
    // The near speed is 1 because the load refuses a stored speed of 0. The second slider does go
    // down to 0.
    ctl.HScroll1[0]->setValue(far ? 2000 : 1);
    ctl.HScroll1[1]->setValue(far ? 3000 : 0);
    ctl.Check2->setChecked(far);
    ctl.Check4->setChecked(far);
    ctl.Frame1_DblClick(far ? 1 : 0);
    ctl.move(far ? 3 : 100, far ? 300 : 50);
    app.form1().move(far ? 150 : 20, far ? 330 : 0);

    // The digits count from 1, the stored formats from 0. Far and near differ in all three
    // properties of each digit: digit 5 gets shift 1, zero mode 2 and fill 4 when far, but 3, 1
    // and 1 when near.
    for (size_t k = 1; k <= 30; ++k) {
        Q_Degit* d = app.form1().Degit[k];
        d->setShift(static_cast<int16_t>(far ? k % 4 : (k + 2) % 4));
        d->setZeroMode(static_cast<int16_t>(far ? 3 - k % 4 : k % 4));
        d->setFillZero(static_cast<int16_t>(far ? 4 : k % 4));
    }
    for (size_t i = 0; i < mdlIniIoEx::CustColors().size(); ++i)
        mdlIniIoEx::CustColors()[i] = far ? 0xFFFFFFFFu - static_cast<uint32_t>(i) : static_cast<uint32_t>(i);
}

class SettingsFile : public ::testing::Test {
protected:
    SettingsFile()
    {
        fs::create_directory(dir.file("bin"));
        // Records() is static and would carry over from one test to the next, so it is emptied
        // both before and after each.
        mdlIniIoEx::Records() = {};
    }
    ~SettingsFile() override { mdlIniIoEx::Records() = {}; }

    /// A new run, through the whole start-up.
    std::unique_ptr<AppWindows> started()
    {
        // The load happens inside this start-up, so a settings file must be in place before
        // started() is called for its values or its error message to appear.
        auto app = std::make_unique<AppWindows>();
        app->form1().Form_Load();
        return app;
    }
    /// The bytes a save of this run writes.
    std::string saved(AppWindows& app)
    {
        // The bytes are read from beside the executable. A test that sends the save to another
        // folder has to call SaveSettings itself and look there.
        mdlIniIoEx::SaveSettings(app);
        return platform::readFileHead(beside, 1 << 20);
    }
    // Comparing the whole list also catches a message too many or in the wrong order.
    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const platform::Message& m : fakes.messages.shown)
            texts.push_back(m.text);
        return texts;
    }

    FakeServices fakes;
    // Must stay ahead of the members below, whose initialisers call dir.file(); members are built
    // in the order of their declaration.
    TempDir dir;
    // Only the name matters, as it gives the settings file its own name. No executable is created,
    // which lets a later test count the entries of bin.
    platform::Override<std::string> exe{platform::services().exePath, dir.file("bin/TVN-30")};
    // A fixed day makes the date a first run stores predictable: 2024/03/05.
    platform::Override<std::function<platform::LocalDateTime()>> clock{
        platform::services().clock, [] { return platform::LocalDateTime{2024, 3, 5, 9, 30, 0}; }};
    // Keeps the fallback folder inside the temporary one, away from the settings of whoever runs
    // the tests.
    ScopedEnv xdg{"XDG_CONFIG_HOME", dir.file("config").c_str()};
    const std::string beside = dir.file("bin/TVN-30.in4");
};

} // namespace

TEST_F(SettingsFile, AFirstRunShowsNothingAndSavesTheFirstRunValues)
{
    auto app = started();
    EXPECT_TRUE(fakes.messages.shown.empty());
    const std::string bytes = saved(*app);
    ASSERT_EQ(bytes.size(), 438u);
    SettingsData expected;
    expected.Option.Seiriken.FixedDate = "2024/03/05";
    // The control window's place is taken from the window itself, because it is not a constant the
    // test could name.
    expected.CtrlData.Left = pixelsToTwips(app->ctl().x());
    expected.CtrlData.Top = pixelsToTwips(app->ctl().y());
    EXPECT_EQ(decodeSettings(bytes), expected);
    // The decoder ignores the stored entry count and anything after the last entry, so equal
    // fields alone would not prove equal bytes.
    EXPECT_EQ(bytes, encodeSettings(expected));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SettingsFile, EverySettingComesBackAfterARestart)
{
    for (const bool far : {true, false}) {
        std::string bytes;
        {
            auto app = started();
            setEverything(*app, far);
            bytes = saved(*app);
        }
        // The next run starts from the other values, so that every restored value is a change.
        fs::remove(beside);
        auto app = started();
        setEverything(*app, !far);
        // These colours belong to mdlIniIoEx and not to a window, so new windows alone would not
        // reset them.
        mdlIniIoEx::CustColors().fill(7);
        dir.write("bin/TVN-30.in4", bytes);
        mdlIniIoEx::LoadSettings(*app);
        EXPECT_TRUE(fakes.messages.shown.empty());
        // Saving again is the broad check: a setting that the load left at the opposite value
        // changes the bytes.
        EXPECT_EQ(saved(*app), bytes) << (far ? "far" : "near") << " values";

        const SettingsData d = decodeSettings(bytes);
        EXPECT_EQ(d.Option.Folder.FareFolder, far ? "/home/運転士/運賃データ" : "/fares");
        EXPECT_EQ(d.Option.Degit.InfoList[1], far ? -1 : 29);
        // What the load pushes to the board besides the controls.
        Form1& board = app->form1();
        for (size_t k = 1; k <= 30; ++k) {
            const Q_Degit* digit = board.Degit[k];
            EXPECT_EQ(digit->Shift(), d.Formats[k - 1].Shift);
            EXPECT_EQ(digit->BackColor(), d.Option.Degit.Color[0]);
            EXPECT_EQ(digit->DegitForeColor(), d.Option.Degit.Color[2]);
            EXPECT_EQ(digit->Value(), DegitValue(" "));
        }
        EXPECT_EQ(board.TimeDegit[1]->BaseForeColor(), d.Option.Degit.Color[1]);
        EXPECT_EQ(board.ChimeiCtl->TsugiwaColor(), d.Option.Chimei.TsugiwaColor);
        EXPECT_EQ(board.ChimeiCtl->FontMode(), d.Option.Chimei.FontMode);
        // The windows are never shown, so isVisible() would be false throughout. isVisibleTo()
        // tells whether the label would appear once the board does.
        EXPECT_EQ(board.lblSeiriNum[7]->isVisibleTo(&board), !far);
        EXPECT_EQ(app->ctl().width(), far ? 600 : 359);
        // The file keeps twips while the windows move in pixels, so this also checks the
        // conversion both ways.
        EXPECT_EQ(board.pos(), far ? QPoint(150, 330) : QPoint(20, 0));
        EXPECT_EQ(app->option().Frame3->isEnabled(), !far);
        EXPECT_EQ(app->option().Combo4[3]->isEnabled(), far);
        EXPECT_EQ(app->option().Frame6[1]->isVisibleTo(app->option().Frame4), far);
    }
}

// Paths Shift-JIS cannot hold come back exactly after a restart, while the settings file keeps
// its layout; the page shows the chosen plug-in's properties again.
TEST_F(SettingsFile, PathsShiftJisCannotHoldComeBackExactly)
{
    // Two kinds of loss in one name: "ü" has no Shift-JIS form and becomes "?", while "〜" has one
    // but reads back as the different character "～".
    const std::string folder = dir.file("Müller〜券");
    fs::create_directory(folder);
    const std::string plugin = folder + "/券.4SP";
    fs::copy_file(testing_support::sourcePath("samples/plugins/plain.4SP"), plugin);
    const std::string sound = folder + "/ché.wav";
    std::string bytes;
    {
        auto app = started();
        frmOption& o = app->option();
        o.Text2[0]->setText(QString::fromStdString(folder));
        o.txtSelectSound[7]->setText(QString::fromStdString(sound));
        o.chkUseSeiriPrev->setChecked(true);
        o.txtSeiriPlgDir->setText(QString::fromStdString(plugin));
        bytes = saved(*app);
    }
    // The settings file is laid out as ever: its texts are the Shift-JIS forms.
    const SettingsData d = decodeSettings(bytes);
    // Encoding the decoded fields again gives the same bytes, so the exact paths have added
    // nothing to this file.
    EXPECT_EQ(bytes, encodeSettings(d));
    EXPECT_EQ(d.Option.Seiriken.PluginPath, dir.file("M?ller～券/券.4SP"));

    auto app = started();
    frmOption& o = app->option();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(o.Text2[0]->text().toStdString(), folder);
    EXPECT_EQ(o.txtSelectSound[7]->text().toStdString(), sound);
    EXPECT_EQ(o.txtSeiriPlgDir->text().toStdString(), plugin);
    EXPECT_EQ(o.List1->count(), 6) << "the plug-in loads again";

    // Once every path fits the settings file again, the side file goes.
    o.Text2[0]->setText("/fares");
    o.txtSelectSound[7]->setText("");
    o.txtSeiriPlgDir->setText("");
    // The save itself has to remove the side file. Left behind, it would keep paths that are no
    // longer set.
    saved(*app);
    EXPECT_FALSE(fs::exists(dir.file("bin/TVN-30-paths.txt")));
}

TEST_F(SettingsFile, ThroughALinkTheExactPathsGoBesideTheFileItLeadsTo)
{
    // The settings kept in a shared folder: whoever reads the real file (another copy of the
    // program, started there) finds the exact paths beside it.
    fs::create_directory(dir.file("shared"));
    // A relative target is resolved from the link's own folder, hence the step up out of bin. The
    // file it names does not exist until the first save writes through the link.
    fs::create_symlink("../shared/TVN-30.in4", beside);
    const std::string folder = dir.file("Müller〜券");
    {
        auto app = started();
        app->option().Text2[0]->setText(QString::fromStdString(folder));
        saved(*app);
    }
    // A save that renamed a new file over this name would replace the link and leave the shared
    // file untouched.
    EXPECT_TRUE(fs::is_symlink(beside));
    EXPECT_TRUE(fs::exists(dir.file("shared/TVN-30-paths.txt")));
    EXPECT_FALSE(fs::exists(dir.file("bin/TVN-30-paths.txt")));
    {
        auto app = started();
        EXPECT_EQ(app->option().Text2[0]->text().toStdString(), folder) << "read through the link";
    }
    const platform::Override<std::string> there{platform::services().exePath, dir.file("shared/TVN-30")};
    // Emptied so that nothing remembered from the runs above can supply the path; it has to come
    // from the shared folder.
    mdlIniIoEx::Records() = {};
    auto app = started();
    EXPECT_EQ(app->option().Text2[0]->text().toStdString(), folder) << "read where the link leads";
}

TEST_F(SettingsFile, AFileThatCannotBeReadPushesNothing)
{
    SettingsData stored;
    stored.Option.Folder.FareFolder = "/運賃";
    stored.Option.Degit.Color = {1, 2, 3};
    stored.CtrlData.ScrollSpeed = 500;
    const std::string whole = encodeSettings(stored);
    struct Case { const char* what; std::string bytes; };
    // Four bytes hold the count and only two of the five bytes of "/運賃". With just the last byte
    // missing almost everything could be read, yet nothing may reach the controls, so the file has
    // to be decoded whole before the first push.
    const Case cases[] = {
        {"an empty file", ""},
        {"cut in the first text", whole.substr(0, 4)},
        {"cut in the digit formats", whole.substr(0, whole.size() - 1)},
        {"a negative count", "\x00\x80" + whole.substr(2)},
    };
    for (const Case& c : cases) {
        fakes.messages.shown.clear();
        dir.write("bin/TVN-30.in4", c.bytes);
        auto app = started();
        EXPECT_EQ(shownTexts(), std::vector<std::string>{kPastTheEnd}) << c.what;
        EXPECT_EQ(fakes.messages.shown.at(0).buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(app->option().Text2[0]->text(), "") << c.what;
        EXPECT_EQ(app->form1().Degit[1]->BackColor(), Q_Degit::kDefaultBackColor) << c.what;
        EXPECT_EQ(app->ctl().HScroll1[0]->value(), 1) << c.what;
    }

    // A folder, a named pipe or a link to a device in the file's place cannot be read; the
    // start-up never waits on one.
    const auto folder = [&] { fs::create_directory(beside); };
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never reports an end.
    // Either would hang a start-up that simply opened and read the file.
    const auto pipe = [&] { ASSERT_EQ(::mkfifo(beside.c_str(), 0600), 0); };
    const auto device = [&] { fs::create_symlink("/dev/zero", beside); };
    for (const std::function<void()>& make : {std::function<void()>(folder), std::function<void()>(pipe),
                                              std::function<void()>(device)}) {
        fakes.messages.shown.clear();
        // Clears the previous obstacle: it deletes an empty folder or a pipe, and for a link the
        // link itself, not the device.
        fs::remove(beside);
        make();
        auto app = started();
        EXPECT_EQ(shownTexts(), std::vector<std::string>{"エラー Code:75\r\n内容:パス名が無効です。"});
    }
}

TEST_F(SettingsFile, AStoredFixedDateIsShownAsTextNeverAsMarkup)
{
    // Markup would make the label load the picture it names: /dev/zero never ends.
    const std::string date = "<img src=\"/dev/zero\"><b>2024</b>";
    SettingsData d;
    d.Option.Seiriken.FixedDate = date;
    dir.write("bin/TVN-30.in4", encodeSettings(d));
    auto app = started();
    EXPECT_TRUE(fakes.messages.shown.empty());
    QLabel* label = app->option().Label10;
    EXPECT_EQ(label->text().toStdString(), date);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Grabbing renders the label without showing the window, which is when markup would be laid
    // out and its picture fetched.
    EXPECT_FALSE(label->grab().isNull());
}

TEST_F(SettingsFile, AValueAControlRefusesStopsTheLoadThere)
{
    struct Case { const char* what; void (*change)(SettingsData&); bool optionsDone; };
    // The first three fail among the options and the last in the control window's values, after
    // the options are done. 12 is one past the last style, and 0x01000000 is the first value that
    // needs a 25th bit.
    const Case cases[] = {
        {"a label style past the list", [](SettingsData& d) { d.Option.Panel.LabelStyle = 12; }, false},
        {"a check state of 3", [](SettingsData& d) { d.Option.Degit.InfoCheck[2] = 3; }, false},
        {"a colour beyond 24 bits", [](SettingsData& d) { d.Option.Degit.Color[1] = 0x01000000; }, false},
        {"a scroll speed of 0", [](SettingsData& d) { d.CtrlData.ScrollSpeed = 0; }, true},
    };
    for (const Case& c : cases) {
        fakes.messages.shown.clear();
        SettingsData d;
        d.Option.Folder.FareFolder = "/運賃";
        // Hidden labels are visible evidence of the apply: if it ran despite the failure, the
        // label checked at the end would be gone.
        d.Option.Panel.ShowLabels = 0;
        d.Option.Panel.LeadingZero = 1;
        d.Option.Chimei.TsugiwaMode = 2;
        d.Formats[0].Shift = 2;
        d.Form = {pixelsToTwips(200), pixelsToTwips(10)};
        c.change(d);
        dir.write("bin/TVN-30.in4", encodeSettings(d));
        auto app = started();
        EXPECT_EQ(shownTexts(), std::vector<std::string>{kRefused}) << c.what;
        // Pushed before the failing step, in the load's order.
        EXPECT_EQ(app->form1().Degit[1]->Shift(), 2) << c.what;
        EXPECT_EQ(app->option().Text2[0]->text(), "/運賃") << c.what;
        // Combo6 is filled after the panel and digit values, so it still has no selection unless
        // those went through.
        EXPECT_EQ(app->option().Combo6->currentIndex(), c.optionsDone ? 2 : -1) << c.what;
        // Skipped: the board's position and the apply (the labels stay shown).
        EXPECT_EQ(app->form1().pos(), QPoint(0, 0)) << c.what;
        EXPECT_TRUE(app->form1().lblSeiriNum[1]->isVisibleTo(&app->form1())) << c.what;
    }
}

TEST_F(SettingsFile, AFailedSaveKeepsThePreviousFileAndShutDownGoesOn)
{
    struct FullDisk : platform::FileCalls {
        ssize_t write(int fd, const void* data, size_t n) override
        {
            // Longer requests are cut to 100 bytes and a request of 100 or fewer fails. For 438
            // bytes, a writer that goes on with the rest gets 400 through in four calls and is
            // refused the last 38, so the failure comes with data already written.
            if (n > 100)
                return FileCalls::write(fd, data, 100);
            errno = ENOSPC;
            return -1;
        }
    } fullDisk;
    const std::string previous = "the previous settings";
    struct Case { const char* what; platform::FileCalls* calls; bool folderInTheWay; const char* shown; };
    const Case cases[] = {
        {"the disk fills midway", &fullDisk, false, "エラー Code:61\r\n内容:ディスクの空き容量が不足しています。"},
        {"a folder where the file should be", nullptr, true, "エラー Code:75\r\n内容:パス名が無効です。"},
        // Read-only even to the administrator, who runs these tests.
        {"a read-only file", nullptr, false, "エラー Code:75\r\n内容:パス名が無効です。"},
    };
    for (const Case& c : cases) {
        // Cleared before the start-up, which would otherwise report the last case's leftovers. The
        // obstacle is put in place only after the windows are up, so that it meets the save alone.
        fs::remove_all(beside);
        auto app = started();
        if (c.folderInTheWay)
            fs::create_directory(beside);
        else
            dir.write("bin/TVN-30.in4", previous);
        const bool readOnly = std::string(c.what) == "a read-only file";
        if (readOnly)
            ::chmod(beside.c_str(), 0444);
        fakes.messages.shown.clear();
        // Closing first asks a question, and Yes lets it go on to the save. That makes two
        // messages: the question, then the save's error.
        fakes.messages.answers = {platform::MsgAnswer::Yes};
        {
            // The inner block puts the usual file calls back before the checks below read the
            // disk.
            const platform::Override calls(platform::services().fileCalls, c.calls);
            EXPECT_TRUE(app->ctl().close()) << c.what;
        }
        ASSERT_EQ(fakes.messages.shown.size(), 2u) << c.what;
        EXPECT_EQ(fakes.messages.shown[1].text, c.shown) << c.what;
        if (c.folderInTheWay) {
            EXPECT_TRUE(fs::is_directory(beside)) << c.what;
        } else {
            EXPECT_EQ(platform::readFileHead(beside, 100), previous) << c.what;
        }
        if (readOnly) {
            EXPECT_EQ(fs::status(beside).permissions(), fs::perms(0444)) << c.what;
        }
        // One entry means that a failed save leaves no half-written temporary file beside the old
        // settings.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("bin")), fs::directory_iterator()), 1) << c.what;
    }
}

TEST_F(SettingsFile, AFolderThatCannotBeWrittenKeepsTheSettingsInTheUsersFolder)
{
    // Permissions do not stop root: a file stands where the executable's folder should be.
    const std::string installed = dir.write("installed", "");
    const platform::Override exeInstalled(platform::services().exePath, installed + "/TVN-30");
    {
        auto app = started();
        app->option().Combo6->setCurrentIndex(1);
        mdlIniIoEx::SaveSettings(*app);
    }
    // The plain first-run size: the changed list selection is a fixed-width number and no text was
    // added.
    EXPECT_EQ(fs::file_size(dir.file("config/TVN-30/TVN-30.in4")), 438u);
    auto app = started();
    EXPECT_EQ(app->option().Combo6->currentIndex(), 1);

    // With no configuration folder to be had either, the save says so.
    ScopedEnv blocked("XDG_CONFIG_HOME", dir.write("config-file", "").c_str());
    mdlIniIoEx::SaveSettings(*app);
    // A list of exactly one also shows that the earlier save and both start-ups fell back to the
    // user's folder without a message.
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"エラー Code:76\r\n内容:パスが見つかりません。"});
}
