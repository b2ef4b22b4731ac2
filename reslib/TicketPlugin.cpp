/*
 * Reads a plug-in file into a TicketPlugin, or into a line and a reason why it was refused.
 * loadTicketPlugin fetches the bytes and hands them to parseTicketPlugin, which decodes them,
 * splits them into sections and passes these to build; build calls readItem for each [item].
 * Sections are looked up by name, so [companies] may stand after the items in the file, but the
 * order of steps in build matters: items are checked against the ticket's size and the company
 * names. The first fault throws Broken, which parseTicketPlugin catches.
 */
#include "reslib/TicketPlugin.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "reslib/PluginKeys.h"
#include "reslib/PluginLines.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

// Building the ticket's description from the sections read: each key's value checked, and what
// the plug-in declares held to what its layout prints.
namespace reslib {
namespace {

using namespace plugin;

TicketItem readItem(Section& s, const TicketPlugin& plg)
{
    Keys k(s);
    TicketItem it;
    it.line = s.line;
    it.kind = k.choice<ItemKind>("kind", {{"text", ItemKind::Text},
                                          {"number", ItemKind::Number},
                                          {"date", ItemKind::Date},
                                          {"time", ItemKind::Time},
                                          {"route", ItemKind::Route},
                                          {"stop", ItemKind::Stop},
                                          {"company", ItemKind::Company},
                                          {"barcode", ItemKind::Barcode},
                                          {"line", ItemKind::Line},
                                          {"box", ItemKind::Box}});
    const std::string kindWord = k.find("kind")->value;
    const bool line = it.kind == ItemKind::Line;
    if (it.kind == ItemKind::Company && plg.companies.empty())
        fail(s.line, "a company item needs at least one name in [companies]");
    it.x = k.number("x", 0, kMaxTicketSide);
    it.y = k.number("y", 0, kMaxTicketSide);
    it.width = k.number("width", line ? 0 : 1, kMaxTicketSide);
    it.height = k.number("height", line ? 0 : 1, kMaxTicketSide);
    if (line && it.width == 0 && it.height == 0)
        fail(s.line, "a line needs a width or a height");
    // An item may end exactly at the edge: on a ticket 100 wide, x 60 with width 40 passes and
    // width 41 fails. drawText relies on this, as it replaces the ticket's clip with the item's
    // box.
    if (it.x + it.width > plg.info.Width || it.y + it.height > plg.info.Height)
        fail(s.line, "the item lies outside the ticket");
    // The optional has a value in every case: a fallback is given, and none is not allowed.
    it.color = *k.colour("color", 0x000000, false);

    std::string error;
    switch (it.kind) {
    case ItemKind::Barcode: {
        it.symbology = k.choice<Symbology>("symbology",
                                           {{"nw7", Symbology::Nw7}, {"itf", Symbology::Itf}, {"code128", Symbology::Code128}});
        const std::string data = k.text("data", true);
        auto t = parseTemplate(data, barcodeFields(), error);
        if (!t)
            fail(k.lineOf("data"), error);
        it.data = std::move(*t);
        checkBarcodeData(it.data, it.symbology, k.lineOf("data"));
        break;
    }
    case ItemKind::Line:
    case ItemKind::Box:
        // Thickness 0 is open to a box alone, where it means a fill without a frame.
        it.thickness = k.number("thickness", line ? 1 : 0, 16, 1);
        it.style = k.choice<LineStyle>("style", {{"solid", LineStyle::Solid}, {"dashed", LineStyle::Dashed}},
                                       LineStyle::Solid);
        if (!line)
            it.fill = k.colour("fill", std::nullopt, true);
        break;
    default: {
        it.font = k.text("font", false, "IPAGothic");
        it.size = k.number("size", 4, 256, 12);
        it.bold = k.choice<bool>("weight", {{"normal", false}, {"bold", true}}, false);
        it.align = k.choice<Align>("align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}},
                                   Align::Left);
        if (it.kind == ItemKind::Text) {
            // One literal part that does not go through parseTemplate, so nothing in the text is
            // taken for a field.
            it.text = {TemplatePart{k.text("text", true), std::nullopt, 0}};
            break;
        }
        // valueKinds() must list each kind that gets here, as the result is used without a look at
        // end: number, date, time, route, stop and company. A new kind with a format needs an
        // entry there.
        const auto vk = std::find_if(valueKinds().begin(), valueKinds().end(),
                                     [&](const ValueKind& v) { return v.kind == it.kind; });
        const std::string format = k.text("format", false, std::string(vk->defaultFormat));
        auto t = parseTemplate(format, vk->fields, error);
        if (!t)
            fail(k.lineOf("format"), error);
        // build takes an item's kind as proof that the ticket prints that value, which a format of
        // plain words alone would make untrue.
        if (std::none_of(t->begin(), t->end(), [](const TemplatePart& p) { return p.field.has_value(); }))
            fail(k.lineOf("format"), "the format prints none of the item's values");
        it.text = std::move(*t);
        break;
    }
    }
    // The key list of [item] covers all kinds, so a symbology in a text item gets past the line
    // reader; nothing above has read it, and it is refused here, at its own line.
    k.finish("a " + kindWord + " item");
    return it;
}

TicketPlugin build(Sections& secs)
{
    TicketPlugin plg;
    plg.info.Reserved = kPluginVersion;

    Section* ticket = secs.find("ticket");
    if (ticket == nullptr)
        fail(0, "the section [ticket] is missing");
    {
        Keys k(*ticket);
        plg.info.Width = k.number("width", 1, kMaxTicketSide);
        plg.info.Height = k.number("height", 1, kMaxTicketSide);
        plg.paper = *k.colour("paper", 0xFFFFFF, false);
        plg.border = k.colour("border", std::nullopt, true);
        plg.borderWidth = k.number("border_width", 1, 16, 1);
    }

    Section* prints = secs.find("prints");
    if (prints == nullptr)
        fail(0, "the section [prints] is missing");
    Keys pk(*prints);
    const bool date = pk.yesNo("date"), time = pk.yesNo("time"), route = pk.yesNo("route"), stop = pk.yesNo("stop");
    const bool barcodes = pk.yesNo("barcodes");
    plg.info.PrintsDate = date ? 1 : 0;
    plg.info.PrintsTime = time ? 1 : 0;
    plg.info.PrintsRoute = route ? 1 : 0;
    plg.info.PrintsStop = stop ? 1 : 0;
    plg.info.PrintsBarcodes = barcodes ? 1 : 0;

    Section* bc = secs.find("barcodes");
    if (barcodes && bc == nullptr)
        fail(pk.lineOf("barcodes"), "barcodes = yes needs the section [barcodes]");
    if (!barcodes && bc != nullptr)
        fail(bc->line, "[barcodes] is given, but barcodes = no");
    // From here on bc is set exactly when barcodes is true, which the use of bc->line near the end
    // relies on.
    if (bc != nullptr) {
        Keys k(*bc);
        plg.info.BarcodeCount = k.number("count", 1, kMaxBarcodes);
        plg.info.BarcodeRouteScheme = k.choice<int>("route_scheme", {{"serial", 1}, {"route-direction", 0}});
        plg.info.HighestRoute = k.number("highest_route", 1, 99999);
        plg.info.FirstStop = k.number("first_stop", 1, 9999);
        // The first stop is the lower bound, so it must be read before: with first_stop 10, a
        // last_stop of 9 fails as not lying between 10 and 9999.
        plg.info.LastStop = k.number("last_stop", plg.info.FirstStop, 9999);
    }

    // Read entry by entry instead of through Keys, whose find returns only the first of several
    // entries with the same key.
    if (Section* cs = secs.find("companies"))
        for (const Entry& e : cs->entries) {
            if (e.value.empty() || e.value.size() > kMaxValueBytes)
                fail(e.line, "a company name must have 1 to " + std::to_string(kMaxValueBytes) + " bytes");
            plg.companies.push_back(e.value);
        }
    plg.info.CompanyCount = static_cast<int32_t>(plg.companies.size());

    if (Section* c = secs.find("comment"))
        plg.comment = c->note.text();

    for (Section& s : secs.all)
        if (s.name == "item")
            plg.items.push_back(readItem(s, plg));

    // What the plug-in declares must be what its layout prints.
    const auto count = [&](ItemKind kind) {
        return std::count_if(plg.items.begin(), plg.items.end(), [kind](const TicketItem& i) { return i.kind == kind; });
    };
    const std::array<std::tuple<const char*, bool, ItemKind>, 5> declared{{{"date", date, ItemKind::Date},
                                                                           {"time", time, ItemKind::Time},
                                                                           {"route", route, ItemKind::Route},
                                                                           {"stop", stop, ItemKind::Stop},
                                                                           {"barcodes", barcodes, ItemKind::Barcode}}};
    // Works both ways: date = yes without a date item fails, and so does a date item under date =
    // no. Only the item's kind counts, not the fields that a barcode's data names.
    for (const auto& [key, yes, kind] : declared)
        if (yes != (count(kind) > 0))
            fail(pk.lineOf(key), std::string(key) + (yes ? " = yes, but no item prints it" : " = no, but an item prints it"));
    if (barcodes && count(ItemKind::Barcode) != plg.info.BarcodeCount)
        fail(bc->line, "count says " + std::to_string(plg.info.BarcodeCount) + " barcodes, the layout places " +
                           std::to_string(count(ItemKind::Barcode)));
    return plg;
}

} // namespace

PluginRead parseTicketPlugin(std::string_view bytes)
{
    PluginRead r;
    try {
        if (bytes.size() > kMaxPluginBytes)
            fail(0, "the file is larger than 1 MB");
        const std::string text = decodeText(bytes);
        Sections secs = readSections(text);
        // Assigned only once build has returned, so a refused file leaves no half-built plug-in in
        // the result.
        r.plugin = build(secs);
    } catch (const Broken& b) {
        r.line = b.line;
        r.error = b.reason;
    }
    return r;
}

PluginRead loadTicketPlugin(const std::string& path)
{
    std::string bytes;
    try {
        // One byte more than allowed is enough to tell: a longer file arrives with kMaxPluginBytes
        // + 1 bytes and fails the size check in parseTicketPlugin, without being read whole.
        bytes = platform::readFileHead(path, kMaxPluginBytes + 1);
    } catch (const platform::AppError& e) {
        PluginRead r;
        r.error = e.number() == platform::err::DeviceIO ? "the file cannot be read" : "not a file";
        return r;
    }
    return parseTicketPlugin(bytes);
}

} // namespace reslib
