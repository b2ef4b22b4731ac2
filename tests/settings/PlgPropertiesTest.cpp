// The property lines of the sample plug-ins, as the options page lists them.
#include "reslib/TicketPlugin.h"
#include "settings/PlgProperties.h"
#include "tests/support/SourceDir.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The list changes length with the barcode flag: the plain sample gives six lines, the other two
// give ten. The four extra lines stand between the barcode flag and the company line, so the order
// matters as well as the text.
TEST(PlgProperties, TheSamplesLinesWithAndWithoutBarcodes)
{
    struct Case {
        const char* file;
        int width, height;
        Lines lines;
    };
    const Case cases[] = {
        {"plain.4SP", 220, 93,
         {"日付の印字 ---> 不可", "時刻の印字 ---> 不可", "系統番号の印字 ---> 不可", "停名の印字 ---> 不可",
          "バーコード印字 ---> 不可", "社名切り替え:---> 不可"}},
        {"barcode.4SP", 236, 116,
         {"日付の印字 ---> 可能", "時刻の印字 ---> 可能", "系統番号の印字 ---> 可能", "停名の印字 ---> 可能",
          "バーコード印字 ---> 可能", "バーコード本数 ---> 2", "バーコード系統方式 ---> 連番式",
          "設定可能な系統範囲 ---> 1 ～ 999", "停留所認識範囲 ---> 1 ～ 299", "社名切り替え:---> 可能"}},
        {"coupon.4SP", 180, 112,
         {"日付の印字 ---> 可能", "時刻の印字 ---> 不可", "系統番号の印字 ---> 可能", "停名の印字 ---> 可能",
          "バーコード印字 ---> 可能", "バーコード本数 ---> 1", "バーコード系統方式 ---> 系統番号＋往復フラグ",
          "設定可能な系統範囲 ---> 1 ～ 9999", "停留所認識範囲 ---> 1 ～ 99", "社名切り替え:---> 可能"}},
    };
    for (const Case& c : cases) {
        const auto r = reslib::loadTicketPlugin(testing_support::sourcePath(std::string("samples/plugins/") + c.file));
        // Must stop here on failure, as the plug-in is used below. The message gives file, line
        // and reason.
        ASSERT_TRUE(r.plugin) << c.file << ":" << r.line << ": " << r.error;
        EXPECT_EQ(r.plugin->info.Width, c.width) << c.file;
        EXPECT_EQ(r.plugin->info.Height, c.height) << c.file;
        EXPECT_EQ(plgPropertyLines(r.plugin->info), c.lines) << c.file;
    }
}

TEST(PlgProperties, OnlyTheValueOneCountsAsPossible)
{
    // The flags read "可能" for 1 alone; the company line for any count of 1 or more.
    reslib::PlgInfo info;
    // These three values are all non-zero, so a plain truth test would count them as possible.
    info.PrintsDate = 2;
    info.PrintsTime = -1;
    info.PrintsBarcodes = 3;
    info.CompanyCount = 16;
    const Lines lines = plgPropertyLines(info);
    // A barcode flag of 3 must also leave out the four detail lines. The size is asserted because
    // index 5 is read below.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "日付の印字 ---> 不可");
    EXPECT_EQ(lines[1], "時刻の印字 ---> 不可");
    EXPECT_EQ(lines[5], "社名切り替え:---> 可能");
}

} // namespace
