// The lists and the fixed date as the dialog's load handler leaves them, before any settings
// are restored.
#include "tests/settings/OptionFixture.h"

#include <QComboBox>
#include <QLabel>

namespace {
// Collects the texts in list order, so comparing the result checks the order and the count as well
// as the wording.
QStringList entries(const QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Counts from 1 and includes last: numbers(3) gives "1", "2", "3".
QStringList numbers(int last)
{
    QStringList out;
    for (int i = 1; i <= last; ++i)
        out << QString::number(i);
    return out;
}

TEST_F(OptionDialogTest, NumberListsHoldTheirRangeWithTheFirstEntrySelected)
{
    struct Case {
        const char* name;
        int last;
    };
    // The lists for a display position end at 30, those for a data column at 150. Index 0 shows
    // "1", so an entry's index is one less than its number.
    const Case cases[] = {{"Combo4(0)", 30}, {"Combo4(1)", 30}, {"Combo4(2)", 30},
                          {"Combo4(3)", 30}, {"Combo4(4)", 150}, {"Combo1", 150}};
    for (const Case& c : cases) {
        auto* list = ctl<QComboBox>(c.name);
        EXPECT_EQ(entries(list), numbers(c.last)) << c.name;
        EXPECT_EQ(list->currentIndex(), 0) << c.name;
        EXPECT_FALSE(list->isEditable()) << c.name;
    }
}

TEST_F(OptionDialogTest, StyleListHoldsExactlyTheTwelveStylesWithTheDefaultSelected)
{
    auto* list = ctl<QComboBox>("Combo2");
    const QStringList expected = {
        "1,2,3... 30 （既定の表示）", "0,1,2... 29",        "「なし」、1,2... 29",   "「なし」、2,3... 30",
        "「無券」、1,2... 29",       "「無券」、2,3... 30", "「券なし」、1,2... 29", "「券なし」、2,3... 30",
        "「券無し」、1,2... 29",     "「券無し」、2,3... 30", "(無地)、1,2... 29",    "(無地)、2,3... 30",
    };
    EXPECT_EQ(entries(list), expected);
    EXPECT_EQ(list->currentIndex(), 0);

    // Filling it again (as a second load would) does not double it.
    list->setCurrentIndex(5);
    // The selection was moved to 5 just before, so the index 0 checked below must come from the
    // refill.
    dlg->AddComboItem();
    EXPECT_EQ(list->count(), 12);
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST_F(OptionDialogTest, StopNameListsStartWithNothingSelected)
{
    struct Case {
        const char* name;
        QStringList entries;
    };
    const Case cases[] = {
        {"Combo3",
         {"ゴシック体", "明朝体", "漢字はゴシック、それ以外は明朝", "漢字は明朝、それ以外はゴシック",
          "英数字はゴシック、それ以外は明朝"}},
        {"Combo6", {"「次は」表示なし", "「次は」を表示（「は」が小さい）", "「次は」を表示（同じ大きさ）"}},
        {"Combo5", {"すべてゴシック体", "「は」だけ明朝体", "すべて明朝体", "「は」だけゴシック体"}},
    };
    for (const Case& c : cases) {
        auto* list = ctl<QComboBox>(c.name);
        EXPECT_EQ(entries(list), c.entries) << c.name;
        // QComboBox selects the first item added to an empty list by itself, so loading has to
        // clear the selection explicitly to leave -1.
        EXPECT_EQ(list->currentIndex(), -1) << c.name;
    }
}

TEST_F(OptionDialogTest, FixedTicketDateIsTodayOnLoad)
{
    // The date comes from the fixture's fixed clock, which is in place before SetUp builds the
    // windows; month 3 and day 5 are padded to two digits.
    EXPECT_EQ(ctl<QLabel>("Label10")->text(), QStringLiteral("2024/03/05"));
}
} // namespace
