#include "reslib/PluginKeys.h"

#include <array>

namespace reslib {
namespace plugin {
namespace {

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

} // namespace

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

} // namespace plugin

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
        const plugin::FieldName* f = plugin::fieldNamed(name);
        if (f == nullptr || std::find(allowed.begin(), allowed.end(), f->field) == allowed.end()) {
            error = std::string("{").append(name).append("} is not a field this item can print");
            return std::nullopt;
        }
        int digits = 0;
        if (colon != std::string_view::npos) {
            const std::string_view d = inside.substr(colon + 1);
            const auto [end, ec] = std::from_chars(d.data(), d.data() + d.size(), digits);
            if (!f->numeric || ec != std::errc() || end != d.data() + d.size() || d.empty() || digits < 1 || digits > 10) {
                error = std::string("{").append(inside).append("}: a digit count is 1 to 10 and belongs to a number");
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

} // namespace reslib
