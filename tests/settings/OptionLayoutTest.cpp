// Every control of pages 1 to 5 by its name: where it sits, what kind it is, its caption.
// The settings file and the other windows find the controls by these names.
#include "platform/qt/Controls.h"
#include "tests/settings/OptionFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {
// Values a table row can demand of a control; isKind turns each into a test on the widget.
// Selector, Button and Colour all stand for a QPushButton and differ just in state: checkable, not
// checkable, or without text.
enum class Kind { Label, Check, Option, Selector, List, Text, MultiLine, Button, Colour, Frame, ListBox, Other };

// One row of the table. The name, parent and caption are UTF-8 literals, so the test converts them
// with QString::fromUtf8 before it compares them.
struct Expected {
    const char* name;
    const char* parent;
    Kind kind;
    // Being relative to the direct parent, a box stays valid when an outer frame is moved. Combo2
    // at (9, 142) in Frame3, itself at (9, 20) in Frame1(1), therefore stands at (18, 162) on the
    // page.
    QRect box; // x, y, width, height in the parent
    const char* caption; // nullptr: not checked here
};

// The order of the rows has no effect, but each name must belong to exactly one widget of the
// dialog, since ctl() reports a failure otherwise. Frame2(0) and Frame2(1) have the same box on
// purpose of the layout: they lie on top of each other and Option5 chooses between them. A null
// caption on a Colour row loses nothing, because isKind already demands an empty text there.
const Expected kControls[] = {
    {"Check1", "Frame1(1)", Kind::Check, {19, 21, 189, 14}, "整理券番号自動表示機能を使用"},
    {"Frame3", "Frame1(1)", Kind::Frame, {9, 20, 233, 259}, nullptr},
    {"Label15", "Frame3", Kind::Label, {7, 20, 217, 38}, "※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"},
    {"Label4(1)", "Frame3", Kind::Label, {10, 66, 210, 17}, "整理券番号のバックライトカラー(文字色)"},
    {"Label4(2)", "Frame3", Kind::Label, {17, 84, 32, 17}, "OFF："},
    {"Label4(3)", "Frame3", Kind::Label, {83, 85, 32, 17}, "ON1："},
    {"Label4(4)", "Frame3", Kind::Label, {154, 85, 32, 17}, "ON2："},
    {"Command5(0)", "Frame3", Kind::Colour, {11, 97, 64, 18}, nullptr},
    {"Command5(1)", "Frame3", Kind::Colour, {81, 97, 64, 18}, nullptr},
    {"Command5(2)", "Frame3", Kind::Colour, {150, 97, 64, 18}, nullptr},
    {"Label4(5)", "Frame3", Kind::Label, {7, 123, 131, 15}, "整理券番号表示設定"},
    {"Combo2", "Frame3", Kind::List, {9, 142, 218, 20}, nullptr},
    {"Check2", "Frame3", Kind::Check, {11, 178, 214, 14}, "数字が1桁の番号は頭に0を付け足す"},
    {"Frame4", "Frame1(1)", Kind::Frame, {248, 19, 279, 260}, "本体パネル"},
    {"Option3(0)", "Frame4", Kind::Option, {14, 15, 228, 13}, "内蔵しているパネルを自動で割り当てる"},
    {"Option3(1)", "Frame4", Kind::Option, {14, 34, 104, 13}, "個別に設定する"},
    {"Frame6(0)", "Frame4", Kind::Frame, {10, 56, 261, 59}, "バックライトOFF時の画像："},
    {"Option3(7)", "Frame6(0)", Kind::Option, {15, 15, 68, 13}, "内蔵"},
    {"Option3(6)", "Frame6(0)", Kind::Option, {109, 15, 104, 13}, "ユーザーパネル"},
    {"txtSelectPanel(0)", "Frame6(0)", Kind::Text, {7, 32, 215, 19}, nullptr},
    {"Command6(0)", "Frame6(0)", Kind::Button, {227, 31, 28, 20}, "..."},
    {"Frame6(1)", "Frame4", Kind::Frame, {10, 121, 261, 63}, "ON1の画像："},
    {"Option3(3)", "Frame6(1)", Kind::Option, {16, 18, 52, 13}, "内蔵"},
    {"Option3(2)", "Frame6(1)", Kind::Option, {110, 18, 104, 13}, "ユーザーパネル"},
    {"txtSelectPanel(1)", "Frame6(1)", Kind::Text, {7, 34, 217, 19}, nullptr},
    {"Command6(1)", "Frame6(1)", Kind::Button, {228, 33, 28, 20}, "..."},
    {"Frame6(2)", "Frame4", Kind::Frame, {10, 192, 262, 60}, "ON2の画像："},
    {"Option3(4)", "Frame6(2)", Kind::Option, {17, 16, 52, 13}, "内蔵"},
    {"Option3(5)", "Frame6(2)", Kind::Option, {110, 15, 125, 13}, "ユーザーパネル"},
    {"txtSelectPanel(2)", "Frame6(2)", Kind::Text, {7, 32, 216, 19}, nullptr},
    {"Command6(2)", "Frame6(2)", Kind::Button, {227, 32, 28, 20}, "..."},
    {"Label12", "Frame1(1)", Kind::Label, {28, 287, 336, 13}, nullptr},
    {"Label5(1)", "Frame1(1)", Kind::Label, {18, 288, 498, 35}, "※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。"},
    {"Frame5(0)", "Frame1(2)", Kind::Frame, {10, 19, 514, 55}, "デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"},
    {"Label6(0)", "Frame5(0)", Kind::Label, {5, 30, 45, 15}, "背景色："},
    {"Command8(0)", "Frame5(0)", Kind::Colour, {47, 26, 65, 19}, nullptr},
    {"Label6(1)", "Frame5(0)", Kind::Label, {116, 31, 105, 15}, "未発光時の文字色："},
    {"Command8(1)", "Frame5(0)", Kind::Colour, {218, 25, 65, 19}, nullptr},
    {"Label6(2)", "Frame5(0)", Kind::Label, {289, 31, 92, 15}, "発光時の文字色："},
    {"Command8(2)", "Frame5(0)", Kind::Colour, {380, 27, 65, 19}, nullptr},
    {"Label6(3)", "Frame5(0)", Kind::Label, {452, 11, 57, 15}, "プレビュー"},
    {"Q_Degit1", "Frame5(0)", Kind::Other, {453, 26, 52, 20}, nullptr},
    {"Frame5(1)", "Frame1(2)", Kind::Frame, {10, 83, 517, 204}, "情報用数字の設定"},
    {"Check3(0)", "Frame5(1)", Kind::Check, {19, 29, 340, 19}, "停留所の順番（区間・個数）を、\u3000\u3000\u3000\u3000\u3000\u3000  コマ目に表示する。"},
    {"Combo4(0)", "Frame5(1)", Kind::List, {191, 27, 55, 20}, nullptr},
    {"Check3(4)", "Frame5(1)", Kind::Check, {373, 30, 83, 19}, "0から数える"},
    {"Check3(1)", "Frame5(1)", Kind::Check, {19, 61, 294, 19}, "整理券番号を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。"},
    {"Combo4(1)", "Frame5(1)", Kind::List, {113, 60, 55, 20}, nullptr},
    {"Check3(2)", "Frame5(1)", Kind::Check, {19, 92, 294, 19}, "系統番号を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。"},
    {"Combo4(2)", "Frame5(1)", Kind::List, {102, 92, 55, 20}, nullptr},
    {"Check3(3)", "Frame5(1)", Kind::Check, {19, 126, 361, 19}, "データの\u3000\u3000\u3000  \u3000\u3000\u3000\u3000\u3000列目の値を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。"},
    {"Combo4(4)", "Frame5(1)", Kind::List, {94, 125, 55, 20}, nullptr},
    {"Combo4(3)", "Frame5(1)", Kind::List, {218, 124, 55, 20}, nullptr},
    {"Label7", "Frame5(1)", Kind::Label, {18, 167, 455, 26}, "デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。また、これら情報用数字は運賃の表示よりも優先されます。"},
    {"Frame11", "Frame1(3)", Kind::Frame, {22, 24, 498, 120}, "停名部分の設定"},
    {"Label8(0)", "Frame11", Kind::Label, {33, 22, 48, 16}, "背景色："},
    {"Command9(0)", "Frame11", Kind::Colour, {77, 18, 85, 20}, nullptr},
    {"Label8(1)", "Frame11", Kind::Label, {174, 21, 48, 16}, "文字色："},
    {"Command9(1)", "Frame11", Kind::Colour, {219, 17, 85, 20}, nullptr},
    {"Label9", "Frame11", Kind::Label, {35, 62, 95, 17}, "フォントオプション："},
    {"Combo3", "Frame11", Kind::List, {137, 59, 251, 20}, nullptr},
    {"Check4", "Frame11", Kind::Check, {145, 88, 240, 14}, "太字（表示の不具合はサポート対象外）"},
    {"Frame12", "Frame1(3)", Kind::Frame, {22, 158, 499, 136}, "「次は」の表示設定(データの最初は「次は」は表示されません)"},
    {"Label17", "Frame12", Kind::Label, {22, 22, 120, 17}, "「次は」表示オプション："},
    {"Combo6", "Frame12", Kind::List, {144, 20, 273, 20}, nullptr},
    {"Label8(2)", "Frame12", Kind::Label, {144, 54, 92, 16}, "「次は」の文字色："},
    {"Command9(2)", "Frame12", Kind::Colour, {238, 50, 85, 20}, nullptr},
    {"Label16", "Frame12", Kind::Label, {41, 81, 95, 17}, "フォントオプション："},
    {"Combo5", "Frame12", Kind::List, {143, 78, 251, 20}, nullptr},
    {"Check5", "Frame12", Kind::Check, {145, 107, 240, 14}, "太字（表示の不具合はサポート対象外）"},
    {"Label1(0)", "Frame1(4)", Kind::Label, {15, 21, 121, 18}, "系統設定時のサウンド："},
    {"txtSelectSound(0)", "Frame1(4)", Kind::Text, {138, 19, 359, 19}, nullptr},
    {"cmdSelectSound(0)", "Frame1(4)", Kind::Button, {500, 18, 29, 22}, "..."},
    {"Label1(1)", "Frame1(4)", Kind::Label, {17, 48, 121, 18}, "リセット時のサウンド："},
    {"txtSelectSound(1)", "Frame1(4)", Kind::Text, {138, 45, 359, 19}, nullptr},
    {"cmdSelectSound(1)", "Frame1(4)", Kind::Button, {500, 44, 29, 22}, "..."},
    {"Option5(1)", "Frame1(4)", Kind::Selector, {14, 72, 177, 25}, "送り・戻し時のサウンド..."},
    {"Option5(0)", "Frame1(4)", Kind::Selector, {191, 72, 177, 25}, "放送前のサウンド..."},
    {"Frame2(1)", "Frame1(4)", Kind::Frame, {12, 102, 515, 195}, "送り・戻し時のサウンド"},
    {"Frame2(0)", "Frame1(4)", Kind::Frame, {12, 102, 515, 195}, "放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。"},
    {"Label1(7)", "Frame1(4)", Kind::Label, {17, 300, 416, 30}, "「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめご了承ください。"},
    {"Frame8", "Frame2(1)", Kind::Frame, {11, 15, 492, 44}, "再生方法"},
    {"Option6(0)", "Frame8", Kind::Option, {12, 14, 246, 27}, "同期再生(サウンドが完全に再生された後で運賃切り替え)"},
    {"Option6(1)", "Frame8", Kind::Option, {271, 14, 208, 26}, "非同期再生(サウンドを再生しながら運賃切り替え)"},
    {"Option2(0)", "Frame2(1)", Kind::Option, {11, 68, 168, 14}, "常に右記のサウンドを鳴らす"},
    {"txtSelectSound(7)", "Frame2(1)", Kind::Text, {175, 63, 305, 19}, nullptr},
    {"cmdSelectSound(7)", "Frame2(1)", Kind::Button, {482, 62, 29, 22}, "..."},
    {"Option2(1)", "Frame2(1)", Kind::Option, {11, 85, 489, 30}, "運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"},
    {"Label1(2)", "Frame2(1)", Kind::Label, {11, 120, 88, 65}, "運賃データの                        \u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000列目                     のデータが、"},
    {"Combo1", "Frame2(1)", Kind::List, {16, 141, 56, 20}, nullptr},
    {"Label1(3)", "Frame2(1)", Kind::Label, {107, 121, 58, 18}, "「1」の場合"},
    {"txtSelectSound(8)", "Frame2(1)", Kind::Text, {167, 118, 309, 19}, nullptr},
    {"cmdSelectSound(8)", "Frame2(1)", Kind::Button, {479, 117, 29, 22}, "..."},
    {"Label1(4)", "Frame2(1)", Kind::Label, {107, 146, 57, 18}, "「2」の場合"},
    {"txtSelectSound(9)", "Frame2(1)", Kind::Text, {167, 143, 309, 19}, nullptr},
    {"cmdSelectSound(9)", "Frame2(1)", Kind::Button, {479, 143, 29, 22}, "..."},
    {"Label1(5)", "Frame2(1)", Kind::Label, {107, 170, 59, 18}, "「3」の場合"},
    {"txtSelectSound(10)", "Frame2(1)", Kind::Text, {168, 168, 308, 19}, nullptr},
    {"cmdSelectSound(10)", "Frame2(1)", Kind::Button, {479, 168, 29, 22}, "..."},
    {"Frame9", "Frame2(0)", Kind::Frame, {17, 16, 486, 48}, "再生方法"},
    {"Option7(0)", "Frame9", Kind::Option, {13, 15, 240, 27}, "同期再生(サウンドが完全に再生された後で放送開始)"},
    {"Option7(1)", "Frame9", Kind::Option, {267, 15, 209, 28}, "非同期再生(サウンドを再生しながら放送開始)"},
    {"Option2(2)", "Frame2(0)", Kind::Option, {8, 73, 168, 14}, "常に右記のサウンドを鳴らす"},
    {"txtSelectSound(3)", "Frame2(0)", Kind::Text, {172, 68, 305, 19}, nullptr},
    {"cmdSelectSound(3)", "Frame2(0)", Kind::Button, {479, 67, 29, 22}, "..."},
    {"Option2(3)", "Frame2(0)", Kind::Option, {8, 93, 494, 25}, "放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合はサウンドは鳴りません）"},
    {"Label1(9)", "Frame2(0)", Kind::Label, {7, 127, 61, 18}, "「1」の場合"},
    {"txtSelectSound(4)", "Frame2(0)", Kind::Text, {67, 123, 409, 19}, nullptr},
    {"cmdSelectSound(4)", "Frame2(0)", Kind::Button, {479, 120, 29, 22}, "..."},
    {"Label1(10)", "Frame2(0)", Kind::Label, {7, 149, 57, 18}, "「2」の場合"},
    {"txtSelectSound(5)", "Frame2(0)", Kind::Text, {67, 145, 409, 19}, nullptr},
    {"cmdSelectSound(5)", "Frame2(0)", Kind::Button, {479, 143, 29, 22}, "..."},
    {"Label1(11)", "Frame2(0)", Kind::Label, {7, 171, 59, 18}, "「3」の場合"},
    {"txtSelectSound(6)", "Frame2(0)", Kind::Text, {67, 168, 409, 19}, nullptr},
    {"cmdSelectSound(6)", "Frame2(0)", Kind::Button, {479, 166, 29, 22}, "..."},
    {"chkUseSeiriPrev", "Frame1(5)", Kind::Check, {22, 15, 214, 19}, "整理券プレビュー機能を使用する"},
    {"Frame10", "Frame1(5)", Kind::Frame, {10, 36, 516, 176}, "整理券プラグイン設定"},
    {"Label2", "Frame10", Kind::Label, {14, 18, 423, 14}, "整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："},
    {"txtSeiriPlgDir", "Frame10", Kind::Text, {15, 31, 415, 20}, nullptr},
    {"Command1", "Frame10", Kind::Button, {431, 31, 35, 20}, "..."},
    {"Command11", "Frame10", Kind::Button, {469, 31, 35, 20}, nullptr},
    {"Label11", "Frame10", Kind::Label, {13, 54, 182, 14}, "上記プラグインのプロパティ："},
    {"List1", "Frame10", Kind::ListBox, {6, 68, 301, 100}, nullptr},
    {"Label13", "Frame10", Kind::Label, {311, 54, 188, 14}, "上記プラグインの特記事項："},
    {"txtPlginComment", "Frame10", Kind::MultiLine, {311, 67, 197, 101}, nullptr},
    {"Frame7", "Frame1(5)", Kind::Frame, {10, 219, 516, 109}, "日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"},
    {"Option4(0)", "Frame7", Kind::Option, {16, 16, 390, 16}, "システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"},
    {"Option4(1)", "Frame7", Kind::Option, {16, 37, 377, 16}, "システムの日付を使用（系統設定した時点の日付を保持）"},
    {"Label14", "Frame7", Kind::Label, {36, 54, 463, 25}, "系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで整理券の日付変更を行いません。"},
    {"Option4(2)", "Frame7", Kind::Option, {16, 85, 133, 16}, "右記の日付に固定"},
    {"Label10", "Frame7", Kind::Label, {149, 84, 89, 19}, nullptr},
    {"Command7", "Frame7", Kind::Button, {242, 83, 78, 21}, "日付選択..."},
};

// Tests the class by its name in Qt's meta-object, which also accepts subclasses, so a control may
// be a specialised class derived from the plain Qt one.
bool isKind(QWidget* w, Kind k)
{
    // Null for everything that is not a push button, which is why the three kinds that use it test
    // the pointer first.
    auto* push = qobject_cast<QPushButton*>(w);
    switch (k) {
    case Kind::Label: return w->inherits("QLabel");
    case Kind::Check: return w->inherits("QCheckBox");
    case Kind::Option: return w->inherits("QRadioButton");
    // A selector stays pressed, so it has to be checkable; a plain push button such as a "..." one
    // fails here.
    case Kind::Selector: return push != nullptr && push->isCheckable();
    case Kind::List: return w->inherits("QComboBox");
    case Kind::Text: return w->inherits("QLineEdit");
    case Kind::MultiLine: return w->inherits("QPlainTextEdit");
    // The text is not looked at, so a button that shows an icon in place of a caption, like
    // Command11, counts as a Button too.
    case Kind::Button: return push != nullptr && !push->isCheckable();
    // Only the missing text is tested. A "..." button fails as Colour, while a colour button that
    // is not checkable would also pass as Button, so the kind in the table has to be the narrower
    // one. The real class is covered by the colour test below, which looks the buttons up as
    // platform::ColourButton.
    case Kind::Colour: return push != nullptr && push->text().isEmpty();
    // The name is compared as the meta-object holds it, so the namespace has to be part of the
    // string.
    case Kind::Frame: return w->inherits("platform::Frame");
    case Kind::ListBox: return w->inherits("QListWidget");
    // Accepts any widget. Q_Degit1 is the one row that uses it, and its own properties are checked
    // in the colour test.
    case Kind::Other: return true;
    }
    // Reached just for a value outside the enumerators. The switch has no default, so a compiler
    // that checks switches over enums can point out a newly added kind that has no case.
    return false;
}

// Reads the caption through whichever of three interfaces the widget offers. QAbstractButton
// covers check boxes, option buttons and push buttons at once. For other widgets, such as lists
// and text fields, the result is an empty string, so a row that gives one of them a caption text
// would fail.
QString captionOf(QWidget* w)
{
    if (auto* f = qobject_cast<platform::Frame*>(w))
        return f->caption();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

// Goes through the whole table with soft expectations, so one run reports all the rows that differ
// instead of stopping at the first.
TEST_F(OptionDialogTest, EveryControlSitsInItsFrameAtItsPlaceWithItsCaption)
{
    for (const Expected& e : kControls) {
        // Adds the row's name to each failure message of this round, as the expectations below
        // don't print it themselves.
        SCOPED_TRACE(e.name);
        // When the name is not found, ctl() has already recorded the failure, so the row is
        // skipped and the remaining ones are still checked.
        QWidget* w = ctl(e.name);
        if (w == nullptr)
            continue;
        // The next line dereferences the parent, so this has to end the test instead of just
        // noting the failure.
        ASSERT_NE(w->parentWidget(), nullptr);
        // This is the direct parent, so a control wrapped in an additional container fails here
        // even if it looks the same on screen.
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromUtf8(e.parent));
        EXPECT_EQ(w->geometry(), e.box);
        EXPECT_TRUE(isKind(w, e.kind)) << w->metaObject()->className();
        // A null pointer means "not compared", which differs from an empty string: that would
        // demand an empty caption.
        if (e.caption != nullptr) {
            EXPECT_EQ(captionOf(w), QString::fromUtf8(e.caption));
        }
        // Applies to rows without a caption as well, so text fields, lists and colour buttons must
        // get a name for screen readers from somewhere other than their own text.
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty());
    }
}

// Checks the start colours twice: on the buttons the user clicks and on the preview beside them.
TEST_F(OptionDialogTest, ColourButtonsStartWithTheirColours)
{
    const std::pair<const char*, uint32_t> cases[] = {
        {"Command8(0)", 0x808080}, {"Command8(1)", 0x969696}, {"Command8(2)", 0x72D2F8},
        {"Command9(0)", 0x808080}, {"Command9(1)", 0x00FFFF}, {"Command9(2)", 0x00FFFF},
    };
    // Looking the control up as platform::ColourButton also proves its class, which the Colour
    // kind of the layout table leaves open.
    for (const auto& [name, colour] : cases)
        EXPECT_EQ(ctl<platform::ColourButton>(name)->colour(), colour) << name;
    // The preview has to agree with the three Command8 buttons from the start: background with
    // index 0 (0x808080), unlit digits with index 1 (0x969696) and lit digits with index 2
    // (0x72D2F8). Changing one of those start values means changing it in both places.
    EXPECT_EQ(dlg->Q_Degit1->BackColor(), 0x808080u);
    EXPECT_EQ(dlg->Q_Degit1->BaseForeColor(), 0x969696u);
    EXPECT_EQ(dlg->Q_Degit1->DegitForeColor(), 0x72D2F8u);
    // The preview holds a fixed sample text, so there are digits on which the colours can be seen.
    EXPECT_EQ(dlg->Q_Degit1->Value(), DegitValue("123"));
    EXPECT_FALSE(dlg->Q_Degit1->UserSet());
    EXPECT_EQ(dlg->Q_Degit1->DegitSize(), 0);
}

// Covers two controls whose caption the layout table leaves unchecked, by testing their look
// instead.
TEST_F(OptionDialogTest, TheClearButtonShowsACrossAndTheFixedDateIsSunkenAndRightAligned)
{
    auto* clear = ctl<QPushButton>("Command11");
    EXPECT_FALSE(clear->icon().isNull());
    auto* date = ctl<QLabel>("Label10");
    // Tested as a single bit, because the alignment value may carry a vertical flag beside the
    // horizontal one.
    EXPECT_TRUE(date->alignment() & Qt::AlignRight);
    EXPECT_EQ(date->frameShadow(), QFrame::Sunken);
}
// Whether the caption draws anything inside the given part of its own box.
bool inkIn(QWidget* caption, const QRect& part)
{
    // The image has the caption's own size, so its pixel coordinates are those in which part is
    // given.
    QImage img(caption->size(), QImage::Format_RGB32);
    // White is the "nothing drawn" value that the loop below compares with, so the fill has to
    // come before the rendering.
    img.fill(Qt::white);
    // Passing DrawChildren alone leaves out DrawWindowBackground. With the background painted, the
    // grey of the dialog would count as ink everywhere. The lists are siblings of the caption and
    // not its children, so they don't appear in the image either.
    caption->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // A part that sticks out of the caption is cut down to it, which keeps pixel() within the
    // image. If nothing is left, the loops don't run and the answer is false. QRect::right() and
    // bottom() are the last pixels inside, hence the <= in the loops.
    const QRect r = part.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// These captions contain runs of ordinary and full-width blanks, and the combo boxes are laid over
// those gaps. The result depends on the font in use as well as on the strings, so the test looks
// at drawn pixels and not at the text.
TEST_F(OptionDialogTest, ListsSitOnTheBlankRunsOfTheirCaptions)
{
    struct Case {
        const char* caption;
        std::vector<const char*> lists;
    };
    // Check3(3) has two gaps. Right of its first list, the text between both lists must show;
    // right of the second, the rest of the sentence must show.
    const Case cases[] = {
        {"Check3(0)", {"Combo4(0)"}}, {"Check3(1)", {"Combo4(1)"}}, {"Check3(2)", {"Combo4(2)"}},
        {"Check3(3)", {"Combo4(4)", "Combo4(3)"}}, {"Label1(2)", {"Combo1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QWidget* caption = ctl(c.caption);
        for (const char* name : c.lists) {
            // Both widgets have the same parent, so subtracting the caption's position gives the
            // list's place inside the caption. Combo4(0) at (191, 27) over Check3(0) at (19, 29)
            // becomes (172, -2); inkIn cuts off the two rows above the caption.
            const QRect list = ctl(name)->geometry().translated(-caption->pos());
            // Ink under the list would be text the user can't read, because the list covers it.
            EXPECT_FALSE(inkIn(caption, list)) << name << " hides part of the caption";
            // The sentence goes on right of the list, on the list's line.
            EXPECT_TRUE(inkIn(caption, list.translated(list.width(), 0))) << name;
        }
    }
}
} // namespace
