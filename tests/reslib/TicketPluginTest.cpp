// Reading ticket plug-ins: what a good file gives, and every rule that refuses a file whole.
#include "platform/text/ShiftJis.h"
#include "reslib/TicketPlugin.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sstream>

using namespace std::string_literals;
using reslib::parseTicketPlugin;

namespace {

// Ten lines: a 100 x 50 ticket that prints nothing.
const std::string kValid = "TVN-TICKET 1\n"
                           "[ticket]\n"
                           "width = 100\n"
                           "height = 50\n"
                           "[prints]\n"
                           "date = no\n"
                           "time = no\n"
                           "route = no\n"
                           "stop = no\n"
                           "barcodes = no\n";

// Swaps the first match only. If `from` does not occur, the text comes back unchanged, so the
// cases below depend on matching kValid to the letter, line ends included.
std::string replaced(std::string s, const std::string& from, const std::string& to)
{
    const size_t at = s.find(from);
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

std::string item(const std::string& kind, const std::string& keys, const std::string& box = "0 0 100 50")
{
    std::istringstream b(box);
    std::string x, y, w, h;
    b >> x >> y >> w >> h;
    return "[item]\nkind = " + kind + "\nx = " + x + "\ny = " + y + "\nwidth = " + w + "\nheight = " + h + "\n" + keys;
}

// A valid file that prints barcodes: [barcodes] is lines 11-16, the item's header line 17
// and its data line 24.
std::string withBarcode(const std::string& symbology, const std::string& data, const std::string& count = "1")
{
    return replaced(kValid, "barcodes = no", "barcodes = yes") + "[barcodes]\ncount = " + count +
           "\nroute_scheme = serial\nhighest_route = 999\nfirst_stop = 1\nlast_stop = 99\n" +
           item("barcode", "symbology = " + symbology + "\ndata = " + data + "\n");
}

std::string names(int n)
{
    std::string s = "[companies]\n";
    for (int i = 1; i <= n; ++i)
        s += "name = 会社" + std::to_string(i) + "\n";
    return s;
}

std::string items(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += item("box", "");
    return s;
}

// The fill constructor of std::string repeats single bytes; a kanji takes three bytes in UTF-8 and
// needs this instead.
std::string repeated(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// A [comment] section of `n` lines of `bytes` bytes each.
std::string note(int n, size_t bytes = 1)
{
    // The header with its line end is 10 bytes long, a length that other cases subtract or cut
    // off. With n = 0 the header stands alone, ready for a caller's own lines.
    std::string s = "[comment]\n";
    for (int i = 0; i < n; ++i)
        s += std::string(bytes, 'x') + "\n";
    return s;
}

// The shape of a hostile file: a megabyte of keys no item knows, each one once, and then the
// first of them again. The first unknown key is line 17.
std::string megabyteOfUnknownKeys()
{
    std::string s = kValid + item("box", "", "0 0 10 10");
    for (int i = 0; s.size() < 1024 * 1024 - 32; ++i)
        s += "k" + std::to_string(i) + " = 1\n";
    return s + "k0 = 1\n";
}

std::string sample(const std::string& name)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
    std::ifstream in(testing_support::sourcePath("samples/plugins/" + name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TicketPlugin, AMinimalFileGivesItsInformation)
{
    const auto r = parseTicketPlugin(kValid);
    ASSERT_TRUE(r.plugin) << r.line << ": " << r.error;
    // Comparing the whole record also checks the fields not set here, which must keep their
    // default values.
    reslib::PlgInfo expected;
    expected.Reserved = 1;
    expected.Width = 100;
    expected.Height = 50;
    EXPECT_EQ(r.plugin->info, expected);
    // Without a paper or border key the ticket is white and has no border.
    EXPECT_EQ(r.plugin->paper, 0xFFFFFFu);
    EXPECT_FALSE(r.plugin->border);
    EXPECT_TRUE(r.plugin->items.empty());
}

// A refused file gives no plug-in at all, even when just its last line is wrong. The reported line
// is the place to mend: the offending line itself, the section's header when something is missing
// or does not add up, the yes/no key when [prints] and the items disagree, and 0 when no line can
// be named.
TEST(TicketPlugin, RefusesABrokenFileAsAWholeAndSaysWhere)
{
    struct Case {
        const char* what;
        std::string text;
        // Counted from 1; 0 stands for faults of the whole file, such as a missing section, an
        // unreadable encoding or too many bytes.
        int line;
    };
    const std::string noDate = "date = no";
    // Most cases spoil one thing in kValid, so the expected lines follow from its ten lines:
    // adding or removing a line there shifts them. Limits are tested one step beyond. The
    // 4097-byte comment is 15 lines of 256 bytes, 15 line ends and 242 bytes more: 3840 + 15 +
    // 242, with the excess found on its sixteenth line, 11 + 16. The ITF data 1A{ticket:2} makes
    // four characters, an even count, so that the letter is its one fault.
    const Case cases[] = {
        {"empty file", "", 1},
        {"not our format", replaced(kValid, "TVN-TICKET 1", "TICKET 1"), 1},
        {"unknown version", replaced(kValid, "TVN-TICKET 1", "TVN-TICKET 2"), 1},
        {"no blank before the version", replaced(kValid, "TVN-TICKET 1", "TVN-TICKET1"), 1},
        {"no version", replaced(kValid, "TVN-TICKET 1", "TVN-TICKET"), 1},
        {"width 0", replaced(kValid, "width = 100", "width = 0"), 3},
        {"wider than 1024", replaced(kValid, "width = 100", "width = 1025"), 3},
        {"higher than 1024", replaced(kValid, "height = 50", "height = 1025"), 4},
        {"a number with a unit", replaced(kValid, "width = 100", "width = 100px"), 3},
        {"a number beyond 32 bits", replaced(kValid, "width = 100", "width = 99999999999"), 3},
        {"an empty value", replaced(kValid, "width = 100", "width ="), 3},
        {"missing key", replaced(kValid, "height = 50\n", ""), 2},
        {"missing [ticket]", replaced(kValid, "[ticket]\nwidth = 100\nheight = 50\n", ""), 0},
        {"missing [prints]", kValid.substr(0, kValid.find("[prints]")), 0},
        {"unknown key", replaced(kValid, "height = 50\n", "height = 50\ndpi = 96\n"), 5},
        {"a megabyte of unknown keys", megabyteOfUnknownKeys(), 17},
        {"key given twice", kValid + "date = yes\n", 11},
        {"section given twice", kValid + "[ticket]\n", 11},
        {"unknown section", kValid + "[colour]\n", 11},
        {"header without ]", kValid + "[item\n", 11},
        {"a line that is no key = value", kValid + "width\n", 11},
        {"a key before any section", replaced(kValid, "[ticket]\n", "width = 1\n[ticket]\n"), 2},
        {"a key without name", kValid + "= 3\n", 11},
        {"a colour by name", replaced(kValid, "height = 50\n", "height = 50\npaper = white\n"), 5},
        {"a short colour", replaced(kValid, "height = 50\n", "height = 50\nborder = #12345\n"), 5},
        {"neither yes nor no", replaced(kValid, noDate, "date = maybe"), 6},
        {"prints a date without a date item", replaced(kValid, noDate, "date = yes"), 6},
        {"a date item without date = yes", kValid + item("date", ""), 6},
        {"barcodes = yes without [barcodes]", replaced(kValid, "barcodes = no", "barcodes = yes"), 10},
        {"[barcodes] with barcodes = no",
         kValid + "[barcodes]\ncount = 1\nroute_scheme = serial\nhighest_route = 9\nfirst_stop = 1\nlast_stop = 9\n", 11},
        {"barcode count unlike the layout", withBarcode("itf", "{ticket:2}", "2"), 11},
        {"unknown route scheme", replaced(withBarcode("itf", "{ticket:2}"), "= serial", "= zigzag"), 13},
        {"last stop before the first", replaced(withBarcode("itf", "{ticket:2}"), "last_stop = 99", "last_stop = 0"), 16},
        {"an item outside the ticket", kValid + item("box", "", "90 0 20 10"), 11},
        {"an item below the ticket", kValid + item("box", "", "0 45 10 6"), 11},
        {"an item at a negative place", kValid + item("box", "", "-1 0 10 10"), 13},
        {"unknown kind", kValid + item("picture", ""), 12},
        {"a key of another kind", kValid + item("line", "font = IPAGothic\n", "0 0 100 0"), 17},
        {"a line of no length", kValid + item("line", "", "0 0 0 0"), 11},
        {"a text item without words", kValid + item("text", ""), 11},
        {"a format with an unknown field", kValid + item("number", "format = {date}\n"), 17},
        {"a field of another kind", kValid + item("number", "format = {route}\n"), 17},
        {"a format that prints no value", kValid + item("number", "format = 整理券\n"), 17},
        {"a digit count of 0", kValid + item("number", "format = {ticket:0}\n"), 17},
        {"a digit count for a name", replaced(kValid, "stop = no", "stop = yes") + item("stop", "format = {stop:3}\n"), 17},
        {"an unclosed field", kValid + item("number", "format = No.{ticket\n"), 17},
        {"a stray brace", kValid + item("number", "format = {ticket}}\n"), 17},
        {"ITF of an odd digit count", withBarcode("itf", "{ticket:3}"), 24},
        {"ITF field without a digit count", withBarcode("itf", "{ticket}{route:1}"), 24},
        {"ITF with a letter", withBarcode("itf", "1A{ticket:2}"), 24},
        {"NW-7 without start and stop letters", withBarcode("nw7", "{ticket:3}"), 24},
        {"NW-7 ending on a field", withBarcode("nw7", "A{ticket}"), 24},
        {"NW-7 with a letter inside", withBarcode("nw7", "A1X{ticket}B"), 24},
        {"NW-7 with nothing between its letters", withBarcode("nw7", "AB"), 24},
        {"a digit count of 11", kValid + item("number", "format = {ticket:11}\n"), 17},
        {"CODE128 beyond ASCII", withBarcode("code128", "整{ticket}"), 24},
        {"unknown symbology", withBarcode("qr", "{ticket}"), 23},
        {"17 company names", kValid + names(17), 28},
        {"a company item without names", kValid + item("company", ""), 11},
        {"65 items", kValid + items(65), 11 + 64 * 6},
        {"a control character", kValid + "; a remark\x01\n", 11},
        {"a comment line of 257 bytes", kValid + note(2) + std::string(257, 'x') + "\n", 14},
        {"a comment line of 86 kanji (258 bytes)", kValid + note(0) + repeated("字", 86), 12},
        {"a comment of one line of a megabyte", kValid + note(0) + std::string(1024 * 1024 - kValid.size() - 10, 'x'), 12},
        {"a comment of 65 lines", kValid + note(65), 11 + 65},
        {"a comment of 65 lines, blank ones within", kValid + note(1) + std::string(63, '\n') + "x\n", 11 + 65},
        {"a comment of 4097 bytes", kValid + note(15, 256) + std::string(242, 'x') + "\n", 11 + 16},
        {"bytes of no text encoding", kValid + "; \x81\x20\n", 0},
        {"larger than 1 MB", kValid + "[comment]\n" + std::string(1024 * 1024, 'x'), 0},
    };
    for (const Case& c : cases) {
        const auto r = parseTicketPlugin(c.text);
        EXPECT_FALSE(r.plugin) << c.what;
        EXPECT_EQ(r.line, c.line) << c.what << ": " << r.error;
        // The wording is checked in the next test; here a reason merely has to be given.
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}

// The checker shows the reason: it must name the fault the writer made, not a later symptom.
TEST(TicketPlugin, TheReasonNamesTheRealFault)
{
    std::string utf16;
    for (char c : kValid) {
        utf16 += c;
        // A zero byte after each character turns ASCII into little-endian UTF-16, which is enough
        // because kValid is plain ASCII.
        utf16 += '\0';
    }
    std::string crOnly = kValid;
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    struct Case { const char* what; std::string text; int line; std::string reason; };
    // The advice about an unknown heading depends on where it stands. Inside an ordinary section
    // it names the section being ended and shows how to write a remark; inside [comment] it says
    // that no line may begin with [; before the first section neither applies. Numbers too large
    // for 32 bits must get the range message, not be called something other than a number.
    const Case cases[] = {
        {"CR-only line ends", crOnly, 1, "a line ends with CR alone: lines must end with LF or CR LF"},
        {"a CR alone after the first line", replaced(kValid, "[prints]\n", "[prints]\r"), 5,
         "a line ends with CR alone: lines must end with LF or CR LF"},
        {"UTF-16 with its byte-order mark", "\xFF\xFE" + utf16, 0, "the file is UTF-16 text: save it as UTF-8 or Shift-JIS"},
        {"UTF-16 without it", utf16, 0, "the file is UTF-16 text: save it as UTF-8 or Shift-JIS"},
        {"a number beyond 32 bits", replaced(kValid, "width = 100", "width = 99999999999"), 3,
         "'width' must lie between 1 and 1024"},
        {"a number far below", replaced(kValid, "width = 100", "width = -99999999999"), 3,
         "'width' must lie between 1 and 1024"},
        {"a heading in a section", replaced(kValid, "[prints]\n", "[prints]\n[注意]\n"), 6,
         "[注意] is not a known section: a line that begins with [ opens a section and ends [prints]; "
         "write a remark as ; 注意"},
        {"a heading in the note", kValid + "[comment]\n注意書き\n[注意]\n", 13,
         "[注意] is not a known section: a line that begins with [ opens a section, so no line of [comment] may "
         "begin with ["},
        {"a heading before any section", replaced(kValid, "[ticket]\n", "[注意]\n[ticket]\n"), 2,
         "[注意] is not a known section: a line that begins with [ opens a section"},
    };
    for (const Case& c : cases) {
        const auto r = parseTicketPlugin(c.text);
        EXPECT_FALSE(r.plugin) << c.what;
        EXPECT_EQ(r.line, c.line) << c.what;
        // The reason is compared word for word, so a change of wording in the parser needs the
        // same change here.
        EXPECT_EQ(r.error, c.reason) << c.what;
    }
}

// The company names come from a helper that ends its lines with LF alone, so this one file also
// mixes both kinds of line end.
TEST(TicketPlugin, ReadsWhatAPersonWrites)
{
    // Byte-order mark, CR LF, remarks, blank lines, tabs and blanks around keys and values.
    const std::string text = "\xEF\xBB\xBFTVN-TICKET 1\r\n; remark\r\n\r\n[ticket]\r\n\twidth\t=\t1024 \r\n"
                             "height=1024\r\n# another\r\n[ prints ]\r\ndate = no\r\ntime = no\r\nroute = no\r\n"
                             "stop = no\r\nbarcodes = no\r\n" +
                             names(16) + "[comment]\r\n\r\n  一行目\r\n; そのまま\r\n\r\n三行目\r\n\r\n";
    const auto r = parseTicketPlugin(text);
    ASSERT_TRUE(r.plugin) << r.line << ": " << r.error;
    // 1024 is the largest size allowed, and the width is followed by a blank that must not count
    // as part of the number.
    EXPECT_EQ(r.plugin->info.Width, 1024);
    EXPECT_EQ(r.plugin->info.Height, 1024);
    // Sixteen names are the most a file may hold; the refusal cases try seventeen.
    EXPECT_EQ(r.plugin->info.CompanyCount, 16);
    EXPECT_EQ(r.plugin->companies.back(), "会社16");
    // Inside [comment] a line is kept as written: leading blanks stay, and a semicolon starts no
    // remark. Blank lines between the text stay too, while those before the first and after the
    // last are dropped, and each CR LF becomes a plain LF.
    EXPECT_EQ(r.plugin->comment, "  一行目\n; そのまま\n\n三行目");
}

TEST(TicketPlugin, TheFirstLineNamesTheFormatAndItsVersionBlanksAside)
{
    // Some blank or tab has to separate name and version, but the amount is free, as are blanks at
    // either end. The refusal cases cover the form with none.
    for (const char* first : {"TVN-TICKET 1", "TVN-TICKET\t1", " \tTVN-TICKET  \t 1 \t"}) {
        const auto r = parseTicketPlugin(replaced(kValid, "TVN-TICKET 1", first));
        EXPECT_TRUE(r.plugin) << first << ": " << r.line << ": " << r.error;
    }
}

TEST(TicketPlugin, TheCommentMayFillItsLimits)
{
    struct Case {
        const char* what;
        std::string section;
        size_t lines, bytes;
    };
    // These are the accepted neighbours of the refused comments above. Limits count UTF-8 bytes,
    // so 85 kanji make 255 and one more would make 258. In the third case 64 letters and the 63
    // line ends between them give 127 bytes; the hundred blank lines on each side count for
    // nothing. The last case is 3840 + 15 + 241 = 4096.
    const Case cases[] = {
        {"a line of 256 bytes", note(1, 256), 1, 256},
        {"85 kanji (255 bytes)", "[comment]\n" + repeated("字", 85) + "\n", 1, 255},
        {"64 lines amid blank ones", "[comment]\n" + std::string(100, '\n') + note(64).substr(10) + std::string(100, '\n'),
         64, 127},
        {"4096 bytes", note(15, 256) + std::string(241, 'x') + "\n", 16, 4096},
    };
    for (const Case& c : cases) {
        // A section after the comment shows that the comment ends at the next header, even when it
        // is filled to its limit.
        const auto r = parseTicketPlugin(kValid + c.section + "[companies]\nname = 東西交通\n");
        ASSERT_TRUE(r.plugin) << c.what << ": " << r.line << ": " << r.error;
        const std::string& text = r.plugin->comment;
        // The stored comment has no final line end, so it has one line more than it has line ends.
        EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1, c.lines) << c.what;
        EXPECT_EQ(text.size(), c.bytes) << c.what;
        EXPECT_EQ(r.plugin->companies.size(), 1u) << c.what;
    }
}

TEST(TicketPlugin, AShiftJisFileReadsAsItsUtf8Twin)
{
    const std::string utf8 = sample("barcode.4SP");
    const auto a = parseTicketPlugin(utf8);
    // Nothing tells the parser which encoding it gets; it has to find out from the bytes.
    const auto b = parseTicketPlugin(platform::toShiftJis(utf8));
    // Must be fatal, since the lines below dereference both results.
    ASSERT_TRUE(a.plugin) << a.line << ": " << a.error;
    ASSERT_TRUE(b.plugin) << b.line << ": " << b.error;
    EXPECT_EQ(a.plugin->info, b.plugin->info);
    EXPECT_EQ(a.plugin->companies, b.plugin->companies);
    // The comment comes out as UTF-8 from either file, so the two strings can be compared
    // directly.
    EXPECT_EQ(a.plugin->comment, b.plugin->comment);
    ASSERT_EQ(a.plugin->items.size(), b.plugin->items.size());
    EXPECT_EQ(a.plugin->items[6].text, b.plugin->items[6].text);
}

TEST(TicketPlugin, TemplatesTakeFieldsDigitCountsAndEscapedBraces)
{
    std::string error;
    // The list names the fields this template may use. A field outside it is an error, as with
    // {route} in a number item above.
    const auto t = reslib::parseTemplate("{{No}} {ticket:3}番", {reslib::Field::Ticket}, error);
    ASSERT_TRUE(t) << error;
    // Text and fields become separate parts in their order. A text part has no field and a digit
    // count of 0; a field part has empty text. Doubled braces turn into single ones within the
    // text, so "{No} " stays one part.
    const reslib::Template expected{{"{No} ", std::nullopt, 0}, {"", reslib::Field::Ticket, 3}, {"番", std::nullopt, 0}};
    EXPECT_EQ(*t, expected);
}

TEST(TicketPlugin, AFileOfExactly1MbLoadsAndOneByteMoreDoesNot)
{
    testing_support::TempDir dir;
    // The semicolon opens a remark, so the filler is valid content and size is the one thing that
    // can refuse the file.
    std::string big = kValid + "; ";
    big += std::string(1024 * 1024 - big.size(), 'x');
    // Guards the arithmetic: the next two checks mean something only if the text is exactly at the
    // limit.
    ASSERT_EQ(big.size(), 1024u * 1024u);
    EXPECT_TRUE(reslib::loadTicketPlugin(dir.write("big.4SP", big)).plugin);
    EXPECT_FALSE(reslib::loadTicketPlugin(dir.write("bigger.4SP", big + "x")).plugin);
    EXPECT_FALSE(reslib::loadTicketPlugin(dir.file("missing.4SP")).plugin);
    EXPECT_FALSE(reslib::loadTicketPlugin(dir.path()).plugin);
    EXPECT_FALSE(reslib::loadTicketPlugin("").plugin);
    // A pipe is refused at once, never waited on.
    ASSERT_EQ(::mkfifo(dir.file("pipe.4SP").c_str(), 0600), 0);
    EXPECT_EQ(reslib::loadTicketPlugin(dir.file("pipe.4SP")).error, "not a file");
    // This device yields bytes without end, so it must be refused for what it is, not read until a
    // limit is hit.
    EXPECT_EQ(reslib::loadTicketPlugin("/dev/zero").error, "not a file");
}

} // namespace
