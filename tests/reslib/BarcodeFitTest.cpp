// The checker's warning for barcodes that do not print on every ticket: each field at the
// largest value it can take with the plug-in, the symbol measured against its box.
#include "reslib/BarcodeFit.h"
#include "reslib/TicketPlugin.h"
#include "tests/support/SourceDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// A 1024-pixel-wide ticket with one barcode item (header on line 17) of the given box width.
std::string plugin(const std::string& symbology, const std::string& data, int width, int highestRoute = 999,
                   int lastStop = 99)
{
    return "TVN-TICKET 1\n[ticket]\nwidth = 1024\nheight = 50\n[prints]\ndate = no\ntime = no\nroute = no\nstop = no\n"
           "barcodes = yes\n[barcodes]\ncount = 1\nroute_scheme = serial\nhighest_route = "
           + std::to_string(highestRoute) + "\nfirst_stop = 1\nlast_stop = " + std::to_string(lastStop)
           + "\n[item]\nkind = barcode\nx = 0\ny = 0\nwidth = " + std::to_string(width)
           + "\nheight = 40\nsymbology = " + symbology + "\ndata = " + data + "\n";
}

std::vector<reslib::PluginWarning> warningsOf(const std::string& text)
{
    const reslib::PluginRead r = reslib::parseTicketPlugin(text);
    EXPECT_TRUE(r.plugin) << r.line << ": " << r.error;
    return r.plugin ? reslib::barcodeWarnings(*r.plugin) : std::vector<reslib::PluginWarning>{};
}

std::string repeated(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

TEST(BarcodeFit, WarnsOfEveryBarcodeThatDoesNotFitAtTheLargestValues)
{
    struct Case {
        const char* what;
        std::string text;
        bool warned;
    };
    const Case cases[] = {
        {"ITF of four digits in a wide box", plugin("itf", "{ticket:2}{stopno:2}", 200), false},
        // 10 digits of 9 modules, 4 for the start and 5 for the stop, 20 of quiet zone: 119 pixels.
        {"ITF of ten digits in a box one pixel too small", plugin("itf", "{ticket:10}", 118), true},
        {"ITF of ten digits in a box just wide enough", plugin("itf", "{ticket:10}", 119), false},
        // The route prints short at route 5, but the plug-in allows five digits.
        {"NW-7 of the route in a box that holds three digits", plugin("nw7", "A{route}B", 90, 99999), true},
        {"NW-7 of the route up to 999", plugin("nw7", "A{route}B", 90, 999), false},
        {"a ticket number of any length", plugin("code128", "{ticket}", 60), true},
        {"Code 128 of 256 characters", plugin("code128", std::string(256, 'X'), 1024), true},
        {"{ticket:10} over and over", plugin("code128", repeated("{ticket:10}", 20), 1024), true},
    };
    for (const Case& c : cases) {
        const auto w = warningsOf(c.text);
        ASSERT_EQ(w.size(), c.warned ? 1u : 0u) << c.what;
        if (c.warned) {
            EXPECT_EQ(w[0].line, 17) << c.what;
            EXPECT_NE(w[0].text.find("barcode"), std::string::npos) << c.what;
        }
    }
}

TEST(BarcodeFit, TheSamplePluginsPrintEveryBarcode)
{
    for (const char* name : {"plain.4SP", "barcode.4SP", "coupon.4SP"}) {
        std::ifstream in(testing_support::sourcePath(std::string("samples/plugins/") + name), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        EXPECT_TRUE(warningsOf(text).empty()) << name;
    }
}
