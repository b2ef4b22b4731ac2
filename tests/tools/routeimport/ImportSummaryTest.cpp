// What the window tells the user after an import, compared whole.
#include "tools/routeimport/ImportSummary.h"

#include <gtest/gtest.h>

// Results filled in by hand are turned into the window's summary and compared whole, so a changed
// word, count or line break fails. The paths are only text here, and no file is touched.
TEST(ImportSummary, NamesTheFilesWrittenTheRemarksAndTheRoutesLeftOut)
{
    gtfs::ImportResult r;
    r.ok = true;
    r.written = {"/out/fares/12.hy3", "/out/fares/12tp.csv", "/out/fares/yomi.csv", "/out/fares/routes.csv"};
    // The second report has an empty route id, so its line carries no route name.
    r.reports = {{"R1", 12, "no fare rule from Z1 to Z1"},
                 {"", 0, "the feed has no translations.txt, so no readings of stop names were added"}};
    // Number 0 means no number to show: the line says R9 alone, where R1 above gets its 12.
    r.refusals = {{"R9", 0, "fare rules with contains_id are not supported"}};
    EXPECT_EQ(routeimport::summaryText(r, "/out/fares/"),
              "取り込みました。書き込んだファイル（4 個）：12.hy3、12tp.csv、yomi.csv、routes.csv\n"
              "注意（2 件）：\n"
              "  路線 R1（系統 12）：no fare rule from Z1 to Z1\n"
              "  路線データに translations.txt がないので、停留所名の読みは加えていません\n"
              "取り込まなかった路線（1 件）：\n"
              "  路線 R9：fare rules with contains_id are not supported\n");
}

TEST(ImportSummary, SaysWhenNothingOrNotEverythingWasWritten)
{
    // The error names its route inside the text, while the refusal keeps id and number apart, so
    // only the refusal's line shows 5.
    gtfs::ImportResult none;
    none.error = "nothing was written: route R2: 151 tickets, more than the 150 the board issues";
    none.refusals = {{"R2", 5, "151 tickets, more than the 150 the board issues"}};
    EXPECT_EQ(routeimport::summaryText(none, "/out"),
              "何も書き込みませんでした。\n理由：路線 R2：整理券が 151 番まであり、運賃表示器が出せる 150 を超えます\n"
              "取り込まなかった路線（1 件）：\n  路線 R2（系統 5）：整理券が 151 番まであり、運賃表示器が出せる 150 "
              "を超えます\n");

    // A write that failed half-way: what is on the disk is named, a file elsewhere by its path.
    gtfs::ImportResult part;
    part.error = "cannot write /out/12tp.csv";
    // Files already written choose the half-way wording in place of "nothing was written".
    part.written = {"/out/12.hy3", "/elsewhere/x.csv"};
    EXPECT_EQ(routeimport::summaryText(part, "/out"),
              "書き込めなかったファイルがあります：cannot write /out/12tp.csv\n"
              "それまでに書き込んだファイル（2 個）：12.hy3、/elsewhere/x.csv\n");
    EXPECT_EQ(routeimport::cancelledText(), "取り込みを中止しました。何も書き込んでいません。\n");
}
