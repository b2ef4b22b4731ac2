/*
 * Runs the converter in-process on files in temporary folders and checks its exit codes, its
 * messages and what it leaves on disk. Expected .hy3 content comes from fareFileBytes over rows
 * built in the test, so converted files are compared byte for byte, while broken input is put
 * together by hand from counts and raw name bytes. Directory listings show that neither a partial
 * output nor a temporary file remains.
 */
#include "route/FareFile.h"
#include "tests/support/TempDir.h"
#include "tests/tools/RunHy3conv.h"
#include "tools/hy3conv/FareCsv.h"
#include "tools/hy3conv/Hy3Conv.h"
#include "tools/hy3conv/ToolFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

using farecsv::kExitFailed;
using farecsv::kExitOk;
using farecsv::kExitUsage;
using farecsv::readFileBytes;
using testing_support::RunResult;
using testing_support::TempDir;
using testing_support::hy3conv;

namespace {

// Sorted because directory_iterator promises no order, so callers can compare with a fixed list.
// Folders are listed too, but not entered.
std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Low byte first: 302 (0x012E) becomes 2E 01, and -1 becomes FF FF.
std::string le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

FareRow stop(const std::string& name, int16_t ticket, int16_t fare1)
{
    FareRow r;
    r.StopName = name;
    r.TicketNumber = ticket;
    r.Fares(1) = fare1;
    return r;
}

// Fare n sits in column n + 2. The quotes keep the comma inside the second name, and the two blank
// cells skip fares 3 and 4 so that -1 lands in fare 5.
const std::string kCsv = "# 2 stops\n駅前,1,150\n\"市役所前,北口\",2,160,150,,,-1\n";

} // namespace

TEST(Hy3Conv, ConvertsBothWays)
{
    TempDir dir;
    const std::string csv = dir.write("12.csv", kCsv);
    ASSERT_EQ(hy3conv({"to-hy3", csv, dir.file("12.hy3")}).code, kExitOk);

    FareRow second = stop("市役所前,北口", 2, 160);
    second.Fares(2) = 150;
    second.Fares(5) = -1;
    EXPECT_EQ(readFileBytes(dir.file("12.hy3")), fareFileBytes({stop("駅前", 1, 150), second}));

    const RunResult back = hy3conv({"to-csv", dir.file("12.hy3"), dir.file("back.csv")});
    EXPECT_EQ(back.code, kExitOk);
    EXPECT_EQ(back.err, "");
    // The round trip is not textual: the '#' line gives way to the standard header, blank fares
    // inside a row return as 0, and zeros after the last nonzero fare are not written.
    EXPECT_EQ(readFileBytes(dir.file("back.csv")),
              std::string(farecsv::kCsvHeader) + "\n駅前,1,150\n\"市役所前,北口\",2,160,150,0,0,-1\n");
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"12.csv", "12.hy3", "back.csv"}));
}

TEST(Hy3Conv, UsageErrorsExitWithTwo)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"to-hy3"}, {"to-hy3", "a.csv"}, {"to-xls", "a", "b"}, {"to-csv", "a", "b", "c"}}) {
        const RunResult r = hy3conv(args);
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_NE(r.err.find("usage: hy3conv"), std::string::npos);
    }
    const RunResult help = hy3conv({"--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_NE(help.out.find("usage: hy3conv"), std::string::npos);
}

// Whatever fails, the output is as it was before (absent, or its old bytes), and no
// temporary file is left beside it.
TEST(Hy3Conv, FailedConversionLeavesNoOutput)
{
    struct Case {
        const char* mode;
        std::string input;
        const char* says;
    };
    const std::string sjisName = "\x89\x77\x91\x4F";
    // One whole record: name length in bytes, name, ticket number, then 300 bytes of fares; 2 + 4
    // + 2 + 300 = 308 bytes.
    const std::string record = le16(4) + sjisName + le16(1) + std::string(300, '\0');
    // In the first three cases a good row or record comes before the bad one, so output written
    // while reading would show up as a partial file. 40000 is above 32767, the signed 16-bit
    // maximum. The cut record ends 92 bytes into its fares. A count of 302 is refused for itself,
    // although the data would also run out after one record. In the last case FF cannot be the
    // second byte of a Shift-JIS character.
    const Case cases[] = {
        {"to-hy3", "駅前,1,150\n本町,2,160,40000\n", "in.dat: line 2, column 4: fare 2: 40000 does not fit in 16 bits"},
        {"to-hy3", "駅前,1\n\"本町,2\n", "line 2, column 1: the quoted field is not closed"},
        {"to-csv", le16(2) + record + record.substr(0, 100), "in.dat: record 2: ファイルにこれ以上データがありません。"},
        {"to-csv", le16(-1), "the record count -1 is outside 0 to 301"},
        {"to-csv", le16(302) + record, "the record count 302 is outside 0 to 301"},
        {"to-csv", "\x01", "no record count"},
        {"to-csv", le16(1) + le16(2) + "\x89\xFF" + le16(1) + std::string(300, '\0'),
         "record 1: the stop name is not valid Shift-JIS"},
    };
    for (const Case& c : cases) {
        for (bool outputExisted : {false, true}) {
            SCOPED_TRACE(std::string(c.mode) + " " + c.says + (outputExisted ? ", over an old file" : ""));
            TempDir dir;
            const std::string in = dir.write("in.dat", c.input);
            if (outputExisted) dir.write("out", "old");
            const RunResult r = hy3conv({c.mode, in, dir.file("out")});
            EXPECT_EQ(r.code, kExitFailed);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            const std::vector<std::string> before =
                outputExisted ? std::vector<std::string>{"in.dat", "out"} : std::vector<std::string>{"in.dat"};
            EXPECT_EQ(filesIn(dir.path()), before);
            if (outputExisted) {
                EXPECT_EQ(readFileBytes(dir.file("out")), "old");
            }
        }
    }
}

TEST(Hy3Conv, FilesThatCannotBeReadOrWrittenFail)
{
    TempDir dir;
    const std::string csv = dir.write("in.csv", kCsv);
    const RunResult missing = hy3conv({"to-hy3", dir.file("none.csv"), dir.file("out.hy3")});
    EXPECT_EQ(missing.code, kExitFailed);
    EXPECT_NE(missing.err.find("cannot read " + dir.file("none.csv")), std::string::npos) << missing.err;

    EXPECT_EQ(hy3conv({"to-hy3", dir.path(), dir.file("out.hy3")}).code, kExitFailed);
    EXPECT_EQ(hy3conv({"to-csv", dir.file("none.hy3"), dir.file("out.csv")}).code, kExitFailed);

    // Missing parent folders are not created, and the message has to name the output path the user
    // gave.
    const RunResult noFolder = hy3conv({"to-hy3", csv, dir.file("no/such/out.hy3")});
    EXPECT_EQ(noFolder.code, kExitFailed);
    EXPECT_NE(noFolder.err.find("cannot write " + dir.file("no/such/out.hy3")), std::string::npos) << noFolder.err;

    std::filesystem::create_directory(dir.file("taken"));
    EXPECT_EQ(hy3conv({"to-hy3", csv, dir.file("taken")}).code, kExitFailed);
    // Covers all five runs above: no output or temporary file, and the folder in the way is still
    // there.
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"in.csv", "taken"}));
}

TEST(Hy3Conv, BytesAfterTheLastRecordAreLeftOutWithAWarning)
{
    TempDir dir;
    const std::string hy3 = dir.write("in.hy3", fareFileBytes({stop("駅前", 1, 150)}) + "junk");
    const RunResult r = hy3conv({"to-csv", hy3, dir.file("out.csv")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_NE(r.err.find("warning: 4 bytes after the last record"), std::string::npos) << r.err;
    EXPECT_EQ(readFileBytes(dir.file("out.csv")), std::string(farecsv::kCsvHeader) + "\n駅前,1,150\n");
}

TEST(Hy3Conv, ReportsEveryNameItChangesAndWidensNamesOnRequest)
{
    TempDir dir;
    const std::string csv = dir.write("in.csv", "# stops\n大沢1丁目,1,150\n本町〜駅前,2,160\n市役所前,3,170\n");
    const std::string lookAlike = ": line 3, column 1: warning: stop name \"本町〜駅前\" is stored as "
                                  "\"本町～駅前\" (Shift-JIS stores \"〜\" as \"～\")\n";

    // Without the option the half-width 1 is kept and draws no message; only the wave mark, which
    // Shift-JIS storage changes, is reported.
    const RunResult plain = hy3conv({"to-hy3", csv, dir.file("plain.hy3")});
    EXPECT_EQ(plain.code, kExitOk);
    EXPECT_EQ(plain.err, "hy3conv: " + csv + lookAlike);
    EXPECT_EQ(readFileBytes(dir.file("plain.hy3")),
              fareFileBytes({stop("大沢1丁目", 1, 150), stop("本町～駅前", 2, 160), stop("市役所前", 3, 170)}));

    // The option is accepted before or after the paths. The second pass replaces the wide.hy3 of
    // the first.
    for (const auto& args : std::vector<std::vector<std::string>>{{"to-hy3", "--full-width", csv, dir.file("wide.hy3")},
                                                                   {"to-hy3", csv, dir.file("wide.hy3"), "--full-width"}}) {
        const RunResult wide = hy3conv(args);
        EXPECT_EQ(wide.code, kExitOk);
        EXPECT_EQ(wide.err, "hy3conv: " + csv + ": line 2, column 1: warning: stop name \"大沢1丁目\" is stored as "
                                "\"大沢１丁目\" (widened to full width)\n"
                                "hy3conv: " + csv + lookAlike);
        EXPECT_EQ(readFileBytes(dir.file("wide.hy3")),
                  fareFileBytes({stop("大沢１丁目", 1, 150), stop("本町～駅前", 2, 160), stop("市役所前", 3, 170)}));
    }
    EXPECT_EQ(hy3conv({"to-csv", "--full-width", dir.file("wide.hy3"), dir.file("back.csv")}).code, kExitUsage);
}
