#include "reslib/TicketPlugin.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/text/ShiftJis.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <tuple>
#include <utility>

namespace reslib {
namespace {

struct Broken {
    int line;
    std::string reason;
};

[[noreturn]] void fail(int line, std::string reason) { throw Broken{line, std::move(reason)}; }

constexpr size_t kMaxValueBytes = 256;

// The file's text as UTF-8: UTF-8 (a byte-order mark is dropped) when its bytes are UTF-8,
// else Shift-JIS, which must decode without a single bad byte.
// UTF-16: a byte-order mark, or the zero bytes that every other byte of ASCII text is.
bool looksLikeUtf16(std::string_view bytes)
{
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        return true;
    const std::string_view head = bytes.substr(0, 64);
    size_t zeros[2] = {0, 0};
    for (size_t i = 0; i < head.size(); ++i)
        if (head[i] == '\0')
            ++zeros[i % 2];
    const size_t pairs = head.size() / 2;
    return pairs >= 4 && (zeros[0] + zeros[1]) * 2 >= pairs && (zeros[0] == 0 || zeros[1] == 0);
}

std::string decodeText(std::string_view bytes)
{
    if (looksLikeUtf16(bytes))
        fail(0, "the file is UTF-16 text: save it as UTF-8 or Shift-JIS");
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (platform::isUtf8(bytes))
        return std::string(bytes);
    std::string text = platform::fromShiftJis(bytes);
    if (text.find("\xEF\xBF\xBD") != std::string::npos)
        fail(0, "the file is neither UTF-8 nor Shift-JIS text");
    return text;
}

std::string_view trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

struct Entry {
    std::string key;
    std::string value;
    int line = 0;
    bool used = false;
};

constexpr size_t kMaxCommentLineBytes = 256;
constexpr size_t kMaxCommentLines = 64;
constexpr size_t kMaxCommentBytes = 4096;

// The note of [comment]: the lines from its first non-blank one to its last, held to sizes that
// a text box lays out at once.
class Note {
public:
    void add(std::string_view line, int n)
    {
        if (line.size() > kMaxCommentLineBytes)
            fail(n, "a comment line is longer than " + std::to_string(kMaxCommentLineBytes) + " bytes");
        if (trim(line).empty()) {
            // Kept only when a written line follows. They are held up to the limit, where the next
            // written line is refused anyway.
            if (!lines_.empty() && lines_.size() + blanks_.size() < kMaxCommentLines)
                blanks_.emplace_back(line);
            return;
        }
        if (lines_.size() + blanks_.size() + 1 > kMaxCommentLines)
            fail(n, "the comment has more than " + std::to_string(kMaxCommentLines) + " lines");
        for (const std::string& blank : blanks_)
            push(blank);
        blanks_.clear();
        push(line);
        if (bytes_ > kMaxCommentBytes)
            fail(n, "the comment is longer than " + std::to_string(kMaxCommentBytes) + " bytes");
    }

    std::string text() const
    {
        std::string out;
        for (size_t i = 0; i < lines_.size(); ++i)
            out += (i == 0 ? "" : "\n") + lines_[i];
        return out;
    }

private:
    void push(std::string_view line)
    {
        bytes_ += (lines_.empty() ? 0 : 1) + line.size();
        lines_.emplace_back(line);
    }

    std::vector<std::string> lines_;
    std::vector<std::string> blanks_; // after the last written line
    size_t bytes_ = 0; // of the lines joined by newlines
};

// The keys of each section. An item's are those of every kind; its kind decides which of them
// it may use.
constexpr std::array<std::string_view, 5> kTicketKeys{"width", "height", "paper", "border", "border_width"};
constexpr std::array<std::string_view, 5> kPrintsKeys{"date", "time", "route", "stop", "barcodes"};
constexpr std::array<std::string_view, 5> kBarcodesKeys{"count", "route_scheme", "highest_route", "first_stop",
                                                        "last_stop"};
constexpr std::array<std::string_view, 1> kCompaniesKeys{"name"};
constexpr std::array<std::string_view, 17> kItemKeys{"kind",   "x",    "y",         "width", "height", "color",
                                                     "text",   "format", "font",    "size",  "weight", "align",
                                                     "symbology", "data", "thickness", "style", "fill"};

struct Section {
    std::string name;
    int line = 0;
    std::span<const std::string_view> keys; // empty for [comment]
    uint32_t given = 0;                     // bit i: keys[i] was given
    std::vector<Entry> entries;
    Note note;
};

// A section's entries, read by key; in an item, whatever is left unread at the end is a key of
// another kind.
class Keys {
public:
    explicit Keys(Section& s) : s_(s) {}

    int line() const { return s_.line; }
    bool has(std::string_view key) const
    {
        return std::any_of(s_.entries.begin(), s_.entries.end(), [&](const Entry& e) { return e.key == key; });
    }

    const Entry* find(std::string_view key)
    {
        for (Entry& e : s_.entries)
            if (e.key == key) {
                e.used = true;
                return &e;
            }
        return nullptr;
    }

    const Entry& require(std::string_view key)
    {
        const Entry* e = find(key);
        if (e == nullptr)
            fail(s_.line, "[" + s_.name + "] needs the key '" + std::string(key) + "'");
        return *e;
    }

    int number(std::string_view key, int lo, int hi, std::optional<int> fallback = std::nullopt)
    {
        const Entry* e = fallback ? find(key) : &require(key);
        if (e == nullptr)
            return *fallback;
        int v = 0;
        const char* first = e->value.data();
        const char* last = first + e->value.size();
        const auto [end, ec] = std::from_chars(first, last, v);
        const std::string range = "'" + e->key + "' must lie between " + std::to_string(lo) + " and " + std::to_string(hi);
        if (ec == std::errc::result_out_of_range && end == last)
            fail(e->line, range); // a whole number, but far too large (or small)
        if (ec != std::errc() || end != last || e->value.empty())
            fail(e->line, "'" + e->key + "' must be a whole number");
        if (v < lo || v > hi)
            fail(e->line, range);
        return v;
    }

    template <typename T>
    T choice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> options,
             std::optional<T> fallback = std::nullopt)
    {
        const Entry* e = fallback ? find(key) : &require(key);
        if (e == nullptr)
            return *fallback;
        for (const auto& [word, value] : options)
            if (e->value == word)
                return value;
        std::string words;
        for (const auto& o : options)
            words += (words.empty() ? "" : ", ") + std::string(o.first);
        fail(e->line, "'" + e->key + "' must be one of: " + words);
    }

    bool yesNo(std::string_view key) { return choice<bool>(key, {{"yes", true}, {"no", false}}); }

    std::optional<uint32_t> colour(std::string_view key, std::optional<uint32_t> fallback, bool noneAllowed)
    {
        const Entry* e = find(key);
        if (e == nullptr)
            return fallback;
        if (noneAllowed && e->value == "none")
            return std::nullopt;
        uint32_t v = 0;
        const std::string& t = e->value;
        const bool ok = t.size() == 7 && t[0] == '#' &&
                        std::from_chars(t.data() + 1, t.data() + t.size(), v, 16).ptr == t.data() + t.size();
        if (!ok)
            fail(e->line, "'" + e->key + "' must be a colour written #RRGGBB" + (noneAllowed ? " or none" : ""));
        return v;
    }

    std::string text(std::string_view key, bool required, std::string fallback = {})
    {
        const Entry* e = required ? &require(key) : find(key);
        if (e == nullptr)
            return fallback;
        if (e->value.empty())
            fail(e->line, "'" + e->key + "' must not be empty");
        if (e->value.size() > kMaxValueBytes)
            fail(e->line, "'" + e->key + "' is longer than " + std::to_string(kMaxValueBytes) + " bytes");
        return e->value;
    }

    int lineOf(std::string_view key) const
    {
        for (const Entry& e : s_.entries)
            if (e.key == key)
                return e.line;
        return s_.line;
    }

    void finish(const std::string& what) const
    {
        for (const Entry& e : s_.entries)
            if (!e.used)
                fail(e.line, "'" + e.key + "' is not a key of " + what);
    }

private:
    Section& s_;
};

struct FieldName {
    std::string_view name;
    Field field;
    bool numeric;
};
constexpr std::array<FieldName, 12> kFields{{
    {"ticket", Field::Ticket, true},
    {"route", Field::Route, true},
    {"stopno", Field::StopNo, true},
    {"stop", Field::Stop, false},
    {"company", Field::Company, false},
    {"companyno", Field::CompanyNo, true},
    {"year", Field::Year, true},
    {"month", Field::Month, true},
    {"day", Field::Day, true},
    {"hour", Field::Hour, true},
    {"minute", Field::Minute, true},
    {"second", Field::Second, true},
}};

const FieldName* fieldNamed(std::string_view name)
{
    for (const FieldName& f : kFields)
        if (f.name == name)
            return &f;
    return nullptr;
}

// The fields a value item's format may use, and its format when the file gives none.
struct ValueKind {
    ItemKind kind;
    std::vector<Field> fields;
    std::string_view defaultFormat;
};
const std::vector<ValueKind>& valueKinds()
{
    static const std::vector<ValueKind> kinds{
        {ItemKind::Number, {Field::Ticket}, "{ticket}"},
        {ItemKind::Date, {Field::Year, Field::Month, Field::Day}, "{year}/{month:2}/{day:2}"},
        {ItemKind::Time, {Field::Hour, Field::Minute, Field::Second}, "{hour:2}:{minute:2}"},
        {ItemKind::Route, {Field::Route}, "{route}"},
        {ItemKind::Stop, {Field::Stop}, "{stop}"},
        {ItemKind::Company, {Field::Company}, "{company}"},
    };
    return kinds;
}

const std::vector<Field>& barcodeFields()
{
    static const std::vector<Field> fields{Field::Ticket, Field::Route,  Field::StopNo, Field::CompanyNo,
                                           Field::Year,   Field::Month,  Field::Day,    Field::Hour,
                                           Field::Minute, Field::Second};
    return fields;
}

// The barcode's data must be what its symbology can carry whatever values fill the fields.
void checkBarcodeData(const Template& data, Symbology sym, int line)
{
    std::string shape; // literals as they are, each field as '9'
    bool fixedLength = true;
    for (const TemplatePart& p : data) {
        if (p.field) {
            shape.append(static_cast<size_t>(std::max(p.digits, 1)), '9');
            fixedLength = fixedLength && p.digits > 0;
        } else {
            shape += p.literal;
        }
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    switch (sym) {
    case Symbology::Itf:
        if (!std::all_of(shape.begin(), shape.end(), isDigit))
            fail(line, "ITF data may hold digits only");
        if (!fixedLength)
            fail(line, "every field of ITF data needs a digit count, as in {ticket:2}");
        if (shape.empty() || shape.size() % 2 != 0)
            fail(line, "ITF data must be an even number of digits");
        return;
    case Symbology::Nw7: {
        const auto startStop = [](char c) { return c >= 'A' && c <= 'D'; };
        const bool framed = shape.size() >= 3 && startStop(shape.front()) && startStop(shape.back()) &&
                            !data.front().field && !data.back().field;
        if (!framed)
            fail(line, "NW-7 data must begin and end with one of the letters A, B, C, D");
        const std::string_view inner(shape.data() + 1, shape.size() - 2);
        const auto allowed = [&](char c) { return isDigit(c) || std::string_view("-$:/.+").find(c) != std::string_view::npos; };
        if (!std::all_of(inner.begin(), inner.end(), allowed))
            fail(line, "NW-7 data may hold digits and - $ : / . + between its start and stop letters");
        return;
    }
    case Symbology::Code128:
        if (shape.empty() || !std::all_of(shape.begin(), shape.end(), [](char c) { return c >= 0x20 && c <= 0x7E; }))
            fail(line, "CODE128 data may hold printable ASCII characters only");
        return;
    }
}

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
    if (it.x + it.width > plg.info.Width || it.y + it.height > plg.info.Height)
        fail(s.line, "the item lies outside the ticket");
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
            it.text = {TemplatePart{k.text("text", true), std::nullopt, 0}};
            break;
        }
        const auto vk = std::find_if(valueKinds().begin(), valueKinds().end(),
                                     [&](const ValueKind& v) { return v.kind == it.kind; });
        const std::string format = k.text("format", false, std::string(vk->defaultFormat));
        auto t = parseTemplate(format, vk->fields, error);
        if (!t)
            fail(k.lineOf("format"), error);
        if (std::none_of(t->begin(), t->end(), [](const TemplatePart& p) { return p.field.has_value(); }))
            fail(k.lineOf("format"), "the format prints none of the item's values");
        it.text = std::move(*t);
        break;
    }
    }
    k.finish("a " + kindWord + " item");
    return it;
}

struct Sections {
    std::vector<Section> all;
    Section* find(std::string_view name)
    {
        for (Section& s : all)
            if (s.name == name)
                return &s;
        return nullptr;
    }
};

std::span<const std::string_view> keysOf(std::string_view section)
{
    if (section == "ticket")
        return kTicketKeys;
    if (section == "prints")
        return kPrintsKeys;
    if (section == "barcodes")
        return kBarcodesKeys;
    if (section == "companies")
        return kCompaniesKeys;
    if (section == "item")
        return kItemKeys;
    return {};
}

void checkFirstLine(std::string_view line)
{
    // The format's word and its version, with blanks between them and around them.
    const std::string_view first = trim(line);
    const std::string_view rest = first.substr(std::min(first.size(), kPluginFormat.size()));
    if (first.substr(0, kPluginFormat.size()) != kPluginFormat || rest.empty() || (rest[0] != ' ' && rest[0] != '\t'))
        fail(1, "the first line must read " + std::string(kPluginFormat) + " " + std::to_string(kPluginVersion));
    if (trim(rest) != std::to_string(kPluginVersion))
        fail(1, "version " + std::string(trim(rest)) + " of the format is not known");
}

// Takes one line after the other; a key is checked against its section as soon as it is read, so
// that no file costs more than a look at each of its lines.
class SectionReader {
public:
    void line(std::string_view raw, int n)
    {
        for (char c : raw)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                fail(n, "the line holds a control character");
        const std::string_view t = trim(raw);
        Section* cur = out_.all.empty() ? nullptr : &out_.all.back();
        if (cur != nullptr && cur->name == "comment" && (t.empty() || t.front() != '[')) {
            cur->note.add(raw, n);
            return;
        }
        if (t.empty() || t.front() == ';' || t.front() == '#')
            return;
        if (t.front() == '[') {
            header(t, n, cur);
            return;
        }
        const size_t eq = t.find('=');
        if (eq == std::string_view::npos)
            fail(n, "expected key = value");
        const std::string_view key = trim(t.substr(0, eq));
        if (key.empty())
            fail(n, "the key is missing before =");
        if (cur == nullptr)
            fail(n, "a key before the first section");
        entry(*cur, key, trim(t.substr(eq + 1)), n);
    }

    Sections take() { return std::move(out_); }

private:
    void header(std::string_view t, int n, const Section* cur)
    {
        if (t.back() != ']')
            fail(n, "a section header must end with ]");
        const std::string name(trim(t.substr(1, t.size() - 2)));
        static const std::array<std::string_view, 6> known{"ticket", "prints", "barcodes", "companies", "comment", "item"};
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            // Most often a heading meant as words of the section it stands in.
            std::string reason = "[" + name + "] is not a known section: a line that begins with [ opens a section";
            if (cur != nullptr && cur->name == "comment")
                reason += ", so no line of [comment] may begin with [";
            else if (cur != nullptr)
                reason += " and ends [" + cur->name + "]; write a remark as ; " + name;
            fail(n, reason);
        }
        if (name != "item" && out_.find(name) != nullptr)
            fail(n, "[" + name + "] is given twice");
        if (name == "item" && items_++ == kMaxItems)
            fail(n, "more than " + std::to_string(kMaxItems) + " items");
        out_.all.push_back(Section{name, n, keysOf(name), 0, {}, {}});
    }

    static void entry(Section& s, std::string_view key, std::string_view value, int n)
    {
        const auto known = std::find(s.keys.begin(), s.keys.end(), key);
        if (known == s.keys.end())
            fail(n, "'" + std::string(key) + "' is not a key of " + (s.name == "item" ? "an item" : "[" + s.name + "]"));
        const uint32_t bit = uint32_t{1} << static_cast<size_t>(known - s.keys.begin());
        if (s.name == "companies") {
            if (s.entries.size() == kMaxCompanies)
                fail(n, "more than " + std::to_string(kMaxCompanies) + " company names");
        } else if ((s.given & bit) != 0) {
            fail(n, "'" + std::string(key) + "' is given twice in [" + s.name + "]");
        }
        s.given |= bit;
        s.entries.push_back(Entry{std::string(key), std::string(value), n, false});
    }

    Sections out_;
    size_t items_ = 0;
};

Sections readSections(std::string_view text)
{
    SectionReader reader;
    int n = 0;
    for (size_t start = 0; start < text.size() || n == 0;) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view l = text.substr(start, end - start);
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        if (l.find('\r') != std::string_view::npos)
            fail(n + 1, "a line ends with CR alone: lines must end with LF or CR LF");
        if (++n == 1)
            checkFirstLine(l);
        else
            reader.line(l, n);
        start = end + 1;
    }
    return reader.take();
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
    if (bc != nullptr) {
        Keys k(*bc);
        plg.info.BarcodeCount = k.number("count", 1, kMaxBarcodes);
        plg.info.BarcodeRouteScheme = k.choice<int>("route_scheme", {{"serial", 1}, {"route-direction", 0}});
        plg.info.HighestRoute = k.number("highest_route", 1, 99999);
        plg.info.FirstStop = k.number("first_stop", 1, 9999);
        plg.info.LastStop = k.number("last_stop", plg.info.FirstStop, 9999);
    }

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
    for (const auto& [key, yes, kind] : declared)
        if (yes != (count(kind) > 0))
            fail(pk.lineOf(key), std::string(key) + (yes ? " = yes, but no item prints it" : " = no, but an item prints it"));
    if (barcodes && count(ItemKind::Barcode) != plg.info.BarcodeCount)
        fail(bc->line, "count says " + std::to_string(plg.info.BarcodeCount) + " barcodes, the layout places " +
                           std::to_string(count(ItemKind::Barcode)));
    return plg;
}

} // namespace

std::optional<Template> parseTemplate(std::string_view text, const std::vector<Field>& allowed, std::string& error)
{
    Template out;
    std::string literal;
    const auto flush = [&] {
        if (!literal.empty())
            out.push_back(TemplatePart{std::exchange(literal, {}), std::nullopt, 0});
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            literal += c;
            ++i;
            continue;
        }
        if (c == '}') {
            error = "a } without its {; write }} for the brace itself";
            return std::nullopt;
        }
        if (c != '{') {
            literal += c;
            continue;
        }
        const size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
            error = "a { without its }; write {{ for the brace itself";
            return std::nullopt;
        }
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        const std::string_view name = inside.substr(0, colon);
        const FieldName* f = fieldNamed(name);
        if (f == nullptr || std::find(allowed.begin(), allowed.end(), f->field) == allowed.end()) {
            error = "{" + std::string(name) + "} is not a field this item can print";
            return std::nullopt;
        }
        int digits = 0;
        if (colon != std::string_view::npos) {
            const std::string_view d = inside.substr(colon + 1);
            const auto [end, ec] = std::from_chars(d.data(), d.data() + d.size(), digits);
            if (!f->numeric || ec != std::errc() || end != d.data() + d.size() || d.empty() || digits < 1 || digits > 10) {
                error = "{" + std::string(inside) + "}: a digit count is 1 to 10 and belongs to a number";
                return std::nullopt;
            }
        }
        flush();
        out.push_back(TemplatePart{{}, f->field, digits});
        i = close;
    }
    flush();
    return out;
}

PluginRead parseTicketPlugin(std::string_view bytes)
{
    PluginRead r;
    try {
        if (bytes.size() > kMaxPluginBytes)
            fail(0, "the file is larger than 1 MB");
        const std::string text = decodeText(bytes);
        Sections secs = readSections(text);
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
        bytes = platform::readFileHead(path, kMaxPluginBytes + 1);
    } catch (const platform::AppError& e) {
        PluginRead r;
        r.error = e.number() == platform::err::DeviceIO ? "the file cannot be read" : "not a file";
        return r;
    }
    return parseTicketPlugin(bytes);
}

} // namespace reslib
