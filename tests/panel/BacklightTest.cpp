// The backlight switch: pictures and label colours per state, user pictures and their failures,
// and the model defaults that start-up leaves.
#include "assets/Assets.h"
#include "platform/runtime/AppError.h"
#include "platform/qt/Controls.h"
#include "platform/pictures/QtPicture.h"
#include "platform/qt/VbColor.h"
#include "tests/panel/PanelFixture.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace testing_support;

namespace {

const QColor kOffGreen(0, 128, 0), kOnGreen(0, 192, 0);
const QSize kBoard(614, 263);
// The "内蔵" and "ユーザーパネル" options of each state's image frame.
constexpr size_t kBuiltInOption[3] = {7, 3, 4};
// Indexed by state, like the table above: state 0 finds its user option at Option3[6]. The numbers
// do not follow the states' order, and Option3[0] and [1] are the choice between built-in and
// individual panels.
constexpr size_t kUserOption[3] = {6, 2, 5};

class Backlight : public PanelTest {
protected:
    // Clicks the real option button, so the switch runs as it does for a user, even when that
    // state is already selected.
    void press(int state) { ctl().Option4[static_cast<size_t>(state)]->click(); }
    /// "個別に設定する" with state's frame on "ユーザーパネル" and the file path.
    void userPanel(int state, const std::string& path)
    {
        // All three settings are needed: the individual choice, the frame's user option and the
        // path. Tests press the state afterwards and check what that press does.
        opt().Option3[1]->setChecked(true);
        opt().Option3[kUserOption[state]]->setChecked(true);
        opt().txtSelectPanel[static_cast<size_t>(state)]->setText(QString::fromStdString(path));
    }
    // Compares pixels, not identity, so a copy of the built-in panel counts as well.
    bool showsBuiltIn() { return board().Picture() == builtInPanel(); }
};

} // namespace

TEST_F(Backlight, StartUpBlanksTheDigitsAndSetsTheModelDefaults)
{
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(board().Degit[static_cast<size_t>(k)]->Value(), DegitValue(std::string())) << k;
    EXPECT_TRUE(opt().Check1->isChecked());
    EXPECT_EQ(opt().Command5[0]->colour(), platform::rgb(0, 128, 0));
    EXPECT_EQ(opt().Command5[1]->colour(), platform::rgb(0, 192, 0));
    EXPECT_EQ(opt().Command5[2]->colour(), platform::rgb(0, 192, 0));
    // Two null images compare equal, so without this check the comparisons below would also pass
    // with no picture at all.
    ASSERT_FALSE(board().imgRes[0].isNull());
    EXPECT_TRUE(showsBuiltIn());
    for (const QImage& held : board().imgRes)
        EXPECT_EQ(held, builtInPanel());
    EXPECT_TRUE(ctl().Option4[0]->isChecked());
}

TEST_F(Backlight, EachStateShowsItsHeldPictureAndColour)
{
    const QColor colours[3] = {kOffGreen, kOnGreen, kOnGreen};
    // State 0 comes last because start-up leaves it selected; in this order each press is a real
    // change.
    for (int s : {1, 2, 0}) {
        press(s);
        EXPECT_TRUE(ctl().Option4[static_cast<size_t>(s)]->isChecked()) << s;
        EXPECT_TRUE(showsBuiltIn()) << s;
        EXPECT_EQ(labelsNotIn(colours[s]), 0) << s;
    }
    // Each state draws from its own holder, and the label colours are read at each switch.
    QImage other(kBoard, QImage::Format_RGB32);
    other.fill(Qt::cyan);
    // All the holders start with the same picture, so only a different one in holder 2 can show
    // which holder a press reads. The colour is also changed after start-up, so a value remembered
    // from then would fail.
    board().imgRes[2] = other;
    opt().Command5[2]->setColour(platform::rgb(10, 20, 30));
    press(2);
    EXPECT_EQ(board().Picture(), other);
    EXPECT_EQ(labelsNotIn(QColor(10, 20, 30)), 0);
    press(1);
    EXPECT_TRUE(showsBuiltIn());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Backlight, IndividualUserPanelsApplyToTheirOwnStateOnly)
{
    const QColor mine[3] = {Qt::red, Qt::blue, Qt::magenta};
    // Nine presses in all: with the user panel on state 1, for example, state 1 must show blue and
    // states 0 and 2 the built-in panel.
    for (int user = 0; user < 3; ++user) {
        const std::string path = writePicture("user" + std::to_string(user) + ".bmp", kBoard, mine[user], "BMP");
        userPanel(user, path);
        for (int s : {0, 1, 2}) {
            press(s);
            if (s == user)
                EXPECT_TRUE(faceIs(kBoard, mine[user])) << "user " << user << " state " << s;
            else
                EXPECT_TRUE(showsBuiltIn()) << "user " << user << " state " << s;
        }
        // Takes this state's user panel out again, so that the next round has just one. The
        // individual setting stays on throughout.
        opt().Option3[kBuiltInOption[user]]->setChecked(true);
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Backlight, UserPanelWithoutIndividualSettingIsIgnored)
{
    userPanel(1, writePicture("on1.bmp", kBoard, Qt::red, "BMP"));
    // State 1's frame still has its user option and a valid path, so the built-in picture below
    // can come only from this choice.
    opt().Option3[0]->setChecked(true); // back to the built-in panels, the frame keeps its choice
    press(1);
    EXPECT_TRUE(showsBuiltIn());
    EXPECT_EQ(labelsNotIn(kOnGreen), 0);
}

TEST_F(Backlight, MissingUserPictureKeepsThePreviousPictureAndRecolours)
{
    // A blue picture goes up first, because a kept built-in panel could not be told from a freshly
    // loaded one.
    userPanel(2, writePicture("on2.bmp", kBoard, Qt::blue, "BMP"));
    press(2);
    ASSERT_TRUE(faceIs(kBoard, Qt::blue));
    // A file that is not there, an empty path, a folder and a file in a folder that does not exist
    // all count as missing, and none of them brings up a box.
    for (const std::string& path : {dir.file("gone.jpg"), std::string(), dir.path(), dir.file("nofolder/x.bmp")}) {
        userPanel(0, path);
        press(0);
        EXPECT_TRUE(faceIs(kBoard, Qt::blue)) << path;
        EXPECT_EQ(labelsNotIn(kOffGreen), 0) << path;
        // Brings back the blue picture and state 2's brighter green, so the next path has to
        // recolour the labels again.
        press(2);
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Backlight, TextFileNamedJpgShows481AndStillRecolours)
{
    // Unlike a missing file, one that exists but cannot be read as a picture is reported. The
    // press still finishes: the old picture stays, the labels change colour and the option stays
    // selected.
    userPanel(1, dir.write("panel.jpg", "this is no picture\r\n"));
    press(1);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    const platform::Message& m = fakes.messages.shown[0];
    EXPECT_EQ(m.title, "エラー");
    EXPECT_EQ(m.icon, platform::MsgIcon::Critical);
    EXPECT_EQ(m.text, "エラーです。\r\n\r\nエラーコード：481　指定した画像の内容が不正です。この部分では扱えません。");
    EXPECT_TRUE(showsBuiltIn());
    EXPECT_EQ(labelsNotIn(kOnGreen), 0);
    EXPECT_TRUE(ctl().Option4[1]->isChecked());
}

TEST_F(Backlight, LoaderFailuresKeepTheirNumbers)
{
    // The file has to exist, since a missing one is passed over without a box. Its content does
    // not matter, because the loader is replaced below.
    const std::string path = dir.write("panel.gif", "GIF89a");
    userPanel(2, path);
    // The box gives the number followed by a text for the errors it knows; 52 has none, so the
    // message ends at the number.
    struct Case { int number; const char* tail; };
    const Case cases[] = {{7, "　内部的なエラーです。Kelvadroへ報告してください。エラー場所：frmCtl.Option4_Click()"},
                          {57, "　デバイスエラーもしくは準備が出来ていません。"},
                          {76, "　画像ファイルが見つからないか、指定している場所が不正です。"},
                          {52, ""}};
    for (const Case& c : cases) {
        fakes.messages.shown.clear();
        std::string asked;
        // Stands in for the picture loader for one pass of the loop, noting the path it was given
        // and failing with this case's number.
        const platform::Override loader(platform::services().pictures, [&](const std::string& p) -> platform::Picture {
            asked = p;
            throw platform::AppError(c.number);
        });
        // From the second pass on state 2 is already selected, yet the press must try the picture
        // again, or no new box would appear.
        press(2);
        EXPECT_EQ(asked, path);
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.number;
        EXPECT_EQ(fakes.messages.shown[0].text, "エラーです。\r\n\r\nエラーコード：" + std::to_string(c.number) + c.tail);
        EXPECT_TRUE(showsBuiltIn());
        EXPECT_EQ(labelsNotIn(kOnGreen), 0);
    }
}

TEST_F(Backlight, UserPicturesAreDrawnUnscaledFromTheTopLeft)
{
    // Points the board's controls leave free.
    const QPoint left(20, 50), right(600, 110), bottom(20, 250);
    // Larger than the 614 by 263 board both ways: the picture keeps its full size, and the board
    // shows the part that fits.
    userPanel(1, writePicture("big.bmp", QSize(800, 400), Qt::blue, "BMP"));
    press(1);
    EXPECT_EQ(board().Picture().size(), QSize(800, 400));
    QImage shown = board().grab().toImage();
    for (QPoint p : {left, right, bottom})
        EXPECT_EQ(QColor(shown.pixel(p)), QColor(Qt::blue)) << p.x() << "," << p.y();

    // This one covers x 0 to 299 and y 0 to 99, so (299, 99) is its last pixel. Beyond it the
    // board's grey must show, not what is left of the blue picture before it.
    userPanel(1, writePicture("small.png", QSize(300, 100), Qt::red, "PNG"));
    press(1);
    shown = board().grab().toImage();
    const QColor grey(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(QColor(shown.pixel(left)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(right)), grey);
    EXPECT_EQ(QColor(shown.pixel(bottom)), grey);
    EXPECT_EQ(QColor(shown.pixel(299, 99)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(301, 99)), grey);
}

TEST_F(Backlight, AStateBeyondTheSwitchBlackensTheLabelsOnly)
{
    // Called directly, because press() would use the number as an index into Option4. A state
    // without a colour of its own turns the labels black and leaves the picture alone.
    ctl().Option4_Click(3);
    EXPECT_EQ(labelsNotIn(Qt::black), 0);
    EXPECT_TRUE(showsBuiltIn());
    ctl().Option4_Click(-1);
    EXPECT_EQ(labelsNotIn(Qt::black), 0);
    EXPECT_TRUE(fakes.messages.shown.empty());
}
