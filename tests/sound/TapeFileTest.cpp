// Reading announcement files: what each kind of line gives, and where a broken file stops.
#include "sound/TapeFile.h"

#include <gtest/gtest.h>

namespace {

// What one entry must hold; the defaults are those of an empty line, so {} stands for one and
// {"b"} for a text whose flags are missing.
struct Expect {
    std::string text;
    int16_t link = 0;
    int16_t sound = 0;
};

// One file and the state the load must leave. After a success position is 0; after an error within
// a record it is the 1-based number of that record.
struct Case {
    const char* what;
    std::string file;
    int error;
    int32_t count;
    int32_t position;
    std::vector<Expect> entries; // the first entries, as far as the case looks
};

} // namespace

TEST(TapeFile, RecordsFlagsAndErrorsAsTheLoadReadsThem)
{
    // count is the number of lines, not of records: the quoted text that runs over a line end
    // makes 3 lines but only 2 records. The other way round, "a,0,0,b,1,1" is one line with two
    // records, so the second finds no room and the load stops with error 9 at position 2.
    const Case cases[] = {
        {"two lines",
         "次は市役所前です,1,2\r\n終点です,0,4\r\n",
         0,
         2,
         0,
         {{"次は市役所前です", 1, 2}, {"終点です", 0, 4}}},
        {"last line without its line end", "a,-32768,32767", 0, 1, 0, {{"a", -32768, 32767}}},
        {"an empty line counts and is an empty entry",
         "a,0,1\r\n\r\nb,1,0\r\n",
         0,
         3,
         0,
         {{"a", 0, 1}, {}, {"b", 1, 0}}},
        {"a trailing empty line too", "a,0,0\r\n\r\n", 0, 2, 0, {{"a"}, {}}},
        {"a quoted text keeps its commas",
         "\"1,000円、両替できます\",0,1\r\n",
         0,
         1,
         0,
         {{"1,000円、両替できます", 0, 1}}},
        {"a quoted text may run over lines",
         "\"上り\r\n下り\",1,0\r\nz,0,0\r\n",
         0,
         3,
         0,
         {{"上り\r\n下り", 1}, {"z"}}},
        {"flags that are no numbers read 0", "a,x,1.5\r\n", 0, 1, 0, {{"a", 0, 0}}},
        {"missing flags read 0", "a,1\r\nb\r\n", 0, 2, 0, {{"a", 1, 0}, {"b"}}},
        {"blanks around fields", "  spaced text ,  1 , 2 \r\n", 0, 1, 0, {{"spaced text", 1, 2}}},
        {"a comma after the last flag", "a,1,2,\r\nb,0,3\r\n", 0, 2, 0, {{"a", 1, 2}, {"b", 0, 3}}},
        {"line ends of LF alone", "a,1,0\nb,0,2\n", 0, 2, 0, {{"a", 1, 0}, {"b", 0, 2}}},
        {"an empty file", "", 9, 0, 7, {}},
        {"a flag above 16 bits", "a,0,0\r\nb,32768,0\r\nc,0,0\r\n", 6, 3, 2, {{"a"}, {"b"}}},
        {"a flag below 16 bits", "a,0,-32769\r\n", 6, 1, 1, {{"a"}}},
        {"more records than lines", "a,0,0,b,1,1\r\n", 9, 1, 2, {{"a"}}},
        {"a quote that never closes", "a,0,0\r\n\"b,0,0\r\n", 62, 2, 2, {{"a"}}},
        {"a comma and then the end of the file", "a,", 62, 1, 1, {{"a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tape tape;
        // A value no case would produce itself, so the empty file, which expects 7, proves that
        // its load does not touch position.
        tape.position = 7; // as a previous route left it
        EXPECT_EQ(loadTapeText(c.file, tape), c.error);
        EXPECT_EQ(tape.count, c.count);
        EXPECT_EQ(tape.position, c.position);
        // Only a complete load is held to exactly one entry per line; after an error the listed
        // entries just have to be there.
        if (c.error == 0) {
            ASSERT_EQ(tape.entries.size(), static_cast<size_t>(c.count));
        }
        // Stops the case before the loop could read past the end of the entries.
        ASSERT_GE(tape.entries.size(), c.entries.size());
        for (size_t k = 0; k < c.entries.size(); ++k) {
            EXPECT_EQ(tape.entries[k].Text, c.entries[k].text) << "entry " << k + 1;
            EXPECT_EQ(tape.entries[k].LinkFlag, c.entries[k].link) << "entry " << k + 1;
            EXPECT_EQ(tape.entries[k].SoundFlag, c.entries[k].sound) << "entry " << k + 1;
        }
    }
}

TEST(TapeFile, AnEmptyFileLeavesThePreviousEntries)
{
    // After the failed second load count is 0 while both old entries are still stored, so count
    // and not entries.size() tells how many are valid.
    Tape tape;
    ASSERT_EQ(loadTapeText("a,1,2\r\nb,0,0\r\n", tape), 0);
    EXPECT_EQ(loadTapeText("", tape), 9);
    EXPECT_EQ(tape.count, 0);
    ASSERT_EQ(tape.entries.size(), 2u);
    EXPECT_EQ(tape.entries[0].Text, "a");
}

TEST(TapeFile, CountsEveryLine)
{
    // CR, LF and CRLF each end one line, and text after the last line end counts as one more:
    // "a\nb\r\nc" gives 3. A line end that closes the text adds nothing, so "a" and "a\r\n" both
    // give 1.
    const std::pair<std::string, int32_t> cases[] = {{"", 0},         {"a", 1},    {"a\r\n", 1},     {"\r\n", 1},
                                                     {"\r\n\r\n", 2}, {"a\rb", 2}, {"a\nb\r\nc", 3}, {"a\n\n", 2}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(countLines(text), lines) << testing::PrintToString(text);
}
