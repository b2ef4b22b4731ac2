// Captioning the ticket-number labels on the board by style and leading-zero option.
#include "panel/mdlModelPanel.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Controls.h"
#include "platform/runtime/Services.h"
#include "tests/panel/PanelFixture.h"

#include <QAccessible>
#include <QFontInfo>

using namespace testing_support;

namespace {

class LabelCaptions : public PanelTest {
protected:
    void apply(int style, int zero)
    {
        // Works on the board's labels in place; nothing is reset between calls, so a test can
        // check what one style leaves for the next.
        mdlModelPanel::SeirikenNumSet(board(), static_cast<int16_t>(style), static_cast<int16_t>(zero));
    }
    std::string caption(int k) { return label(k)->text().toStdString(); }
    // The first family the font asks for, which need not be the one drawn; QFontInfo tells what it
    // resolves to.
    QString face(int k) { return label(k)->font().families().value(0); }
};

} // namespace

TEST_F(LabelCaptions, TheTwelveStylesWithAndWithoutLeadingZeros)
{
    const QString digits = platform::kLabelDigits, gothic = platform::kPGothic;
    struct Case {
        int style, zero;
        const char* first;
        QString firstFace;
        const char *second, *last;
    };
    // In styles 0 and 1 the labels count from 1 and from 0. From style 2 on, label 1 holds a word
    // or nothing, and label k shows k - 1 in the even styles and k in the odd ones. The zero
    // option pads single figures only: label 2 in style 4 goes from １ to ０１, while label 30 stays
    // ２９.
    const Case cases[] = {
        {0, 0, "１", digits, "２", "３０"},       {0, 1, "０１", digits, "０２", "３０"},
        {1, 0, "０", digits, "１", "２９"},       {1, 1, "００", digits, "０１", "２９"},
        {2, 0, "な し", gothic, "１", "２９"},    {2, 1, "な し", gothic, "０１", "２９"},
        {3, 0, "な し", gothic, "２", "３０"},    {3, 1, "な し", gothic, "０２", "３０"},
        {4, 0, "無 券", gothic, "１", "２９"},    {4, 1, "無 券", gothic, "０１", "２９"},
        {5, 0, "無 券", gothic, "２", "３０"},    {5, 1, "無 券", gothic, "０２", "３０"},
        {6, 0, "券なし", gothic, "１", "２９"},   {6, 1, "券なし", gothic, "０１", "２９"},
        {7, 0, "券なし", gothic, "２", "３０"},   {7, 1, "券なし", gothic, "０２", "３０"},
        {8, 0, "券無し", gothic, "１", "２９"},   {8, 1, "券無し", gothic, "０１", "２９"},
        {9, 0, "券無し", gothic, "２", "３０"},   {9, 1, "券無し", gothic, "０２", "３０"},
        {10, 0, "", gothic, "１", "２９"},        {10, 1, "", gothic, "０１", "２９"},
        {11, 0, "", gothic, "２", "３０"},        {11, 1, "", gothic, "０２", "３０"},
    };
    // The cases run one after another on the same board, so label 1 must also change its face when
    // style 2 follows style 1.
    for (const Case& c : cases) {
        apply(c.style, c.zero);
        const std::string at = "style " + std::to_string(c.style) + " zero " + std::to_string(c.zero);
        EXPECT_EQ(caption(1), c.first) << at;
        EXPECT_EQ(face(1), c.firstFace) << at;
        EXPECT_EQ(caption(2), c.second) << at;
        EXPECT_EQ(caption(30), c.last) << at;
        EXPECT_EQ(face(2), digits) << at;
        EXPECT_EQ(face(30), digits) << at;
        // A screen reader reads what the label shows.
        for (int k : {1, 2, 30})
            EXPECT_EQ(QAccessible::queryAccessibleInterface(label(k))->text(QAccessible::Name), label(k)->text())
                << at << " label " << k;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(LabelCaptions, FacesResolveToInstalledFontsAndKeepSizeAndWeight)
{
    // The digit face the program names is not installed; the mapping puts a real one in its place.
    EXPECT_EQ(QFontInfo(label(1)->font()).family(), "M PLUS 1");
    // Style 4 puts a word on label 1, which moves to the Gothic face, while label 2 keeps the
    // digit face. Size and weight must be the same on both afterwards.
    apply(4, 0);
    EXPECT_EQ(QFontInfo(label(1)->font()).family(), "IPAPGothic");
    EXPECT_EQ(QFontInfo(label(2)->font()).family(), "M PLUS 1");
    for (int k : {1, 2}) {
        EXPECT_TRUE(label(k)->font().bold()) << k;
        EXPECT_EQ(label(k)->font().pixelSize(), 17) << k;
    }
}

TEST_F(LabelCaptions, SwitchingBackAndTheEmptyStyleLeaveTheRestAlone)
{
    label(7)->hide();
    // The lowest byte of this colour number is red, so 0x0000FF reads back below as QColor(255, 0,
    // 0).
    platform::setForeColor(label(7), 0x0000FF);
    apply(2, 0);
    // Going back from a word to a number has to restore the digit face on label 1 as well as its
    // caption.
    apply(0, 0);
    EXPECT_EQ(caption(1), "１");
    EXPECT_EQ(face(1), platform::kLabelDigits);
    EXPECT_EQ(caption(2), "２");

    // No style selected: label 1 takes the digit face, no caption changes.
    apply(3, 1);
    // The captions checked below are those of style 3 with leading zeros, so label 1 keeps its
    // word although its face is now the digit one.
    apply(-1, 0);
    EXPECT_EQ(face(1), platform::kLabelDigits);
    EXPECT_EQ(caption(1), "な し");
    EXPECT_EQ(caption(2), "０２");
    EXPECT_EQ(caption(30), "３０");

    // Colours and visibility are not the captioning's.
    EXPECT_TRUE(label(7)->isHidden());
    EXPECT_EQ(labelColour(7), QColor(255, 0, 0));
    // Label 8 was left alone and still has the start-up green.
    EXPECT_EQ(labelColour(8), QColor(0, 128, 0));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(LabelCaptions, AnErrorShowsItsBoxAndKeepsTheCaptionsMadeSoFar)
{
    QLabel* missing = label(5);
    // The captioning goes through the labels in order and fails with error 91 on reaching this
    // empty slot. The pointer is put back before the captions are read.
    board().lblSeiriNum[5] = nullptr;
    apply(1, 0);
    board().lblSeiriNum[5] = missing;

    EXPECT_TRUE(testing_support::showedOnly(
        fakes.messages, {.text = "エラーです！\r\n\r\nコード：91\r\n\r\n内容：オブジェクト変数または With ブロック変数が"
                                 "設定されていません。\r\n\r\nモジュール：IniIO-SeirikenNumSet( )",
                         .title = "エラー！",
                         .icon = platform::MsgIcon::Critical,
                         .buttons = platform::MsgButtons::Ok}));
    EXPECT_EQ(caption(1), "０");
    EXPECT_EQ(caption(4), "３");
    // Style 1 would have made this ４ and the next one ５; both still show their start-up captions,
    // while labels 1 to 4 have changed.
    EXPECT_EQ(caption(5), "５"); // the captioning ended here
    EXPECT_EQ(caption(6), "６");
}

namespace {
// The columns of a label's place on the board that hold the label's ink (its green).
std::vector<int> inkColumns(Form1& board, QLabel* l)
{
    // Grabs the label's rectangle from the board, so the figures are seen on the panel as a user
    // sees them.
    const QImage img = board.grab(l->geometry()).toImage();
    std::vector<int> cols;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QColor c(img.pixel(x, y));
            // Green must lead both other channels by more than 60: the label's (0, 128, 0) does,
            // while the panel's near-grey colours do not.
            if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) {
                cols.push_back(x);
                // One inked pixel is enough; stopping here lists a column once and keeps the list
                // ascending, which the gap and centre sums rely on.
                break;
            }
        }
    return cols;
}
} // namespace

TEST_F(LabelCaptions, FiguresSitCloseTogetherCentredOverTheirDigit)
{
    for (int style = 0; style < 12; ++style)
        for (int zero : {0, 1}) {
            apply(style, zero);
            for (int k = 1; k <= 30; ++k) {
                const QString shown = label(k)->text();
                // Passes over the empty caption, the words with a space in them and those that
                // begin with a character that is no digit. Full-width figures count as digits
                // here.
                if (shown.isEmpty() || shown.contains(u' ') || !shown[0].isDigit())
                    continue; // a word of label 1
                const std::string at = "style " + std::to_string(style) + " zero " + std::to_string(zero) +
                                       " label " + std::to_string(k) + " " + shown.toStdString();
                const std::vector<int> ink = inkColumns(board(), label(k));
                // Must stop the test, since front() and back() below need at least one column.
                ASSERT_FALSE(ink.empty()) << at;
                int widest = 0;
                // Counts the empty columns between two inked ones: ink at 10 and 14 leaves 3, the
                // most allowed.
                for (size_t i = 1; i < ink.size(); ++i)
                    widest = std::max(widest, ink[i] - ink[i - 1] - 1);
                EXPECT_LE(widest, 3) << at << ": the figures read as one number";
                // Over the digit: the label has the digit's place and width.
                EXPECT_EQ(label(k)->x(), board().FareDigit(k)->x()) << at;
                // The last column is itself inked, hence the + 1: ink from 20 to 31 has its centre
                // at 26, the middle of a label 52 wide. One pixel either way is accepted.
                const double centre = (ink.front() + ink.back() + 1) / 2.0;
                EXPECT_NEAR(centre, label(k)->width() / 2.0, 1.0) << at << ": centred";
            }
        }
}
