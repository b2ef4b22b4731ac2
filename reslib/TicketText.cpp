/*
 * Turns one ticket's values into the strings that its items print or encode. itemText and
 * barcodeData both pass a template to fill, which parses the date and time, then walks the parts
 * in order, copying literals and asking fieldText for the rest. One field whose date or time did
 * not parse empties the whole result. itemText then falls back to the raw input, while barcodeData
 * hands the emptiness on to its caller.
 */
#include "reslib/TicketText.h"

#include <charconv>
#include <vector>

namespace reslib {
namespace {

// Splits "a<sep>b<sep>c" into numbers of 1 to maxDigits[i] digits each.
bool readNumbers(std::string_view text, char sep, const std::vector<size_t>& maxDigits, std::vector<int>& out)
{
    out.clear();
    for (size_t i = 0; i < maxDigits.size(); ++i) {
        // The last number takes all the text that is left, so a surplus separator lands inside it
        // and is refused: "2024/3/5/1" leaves "5/1" as the day.
        const size_t end = i + 1 < maxDigits.size() ? text.find(sep) : text.size();
        if (end == std::string_view::npos)
            return false;
        const std::string_view part = text.substr(0, end);
        int v = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops quietly at the first foreign character and accepts a minus, so the end
        // pointer and the sign are checked too. The length limit also refuses padding such as
        // "003" for a two-digit part.
        if (part.empty() || part.size() > maxDigits[i] || ec != std::errc() || ptr != part.data() + part.size() ||
            part.front() == '-' || part.front() == '+')
            return false;
        out.push_back(v);
        text.remove_prefix(end == text.size() ? end : end + 1);
    }
    return true;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table directly, so it must already be 1 to 12.
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// A number written with exactly `digits` digits (zero-filled, or its last digits), or as it is.
std::string digitsOf(long long value, int digits)
{
    const bool negative = value < 0;
    std::string s = std::to_string(negative ? -value : value);
    if (digits > 0) {
        const auto n = static_cast<size_t>(digits);
        // With 3 digits, 7 becomes "007" and 1234 becomes "234". A minus sign is added afterwards
        // and not counted, so -5 gives "-005".
        s = s.size() >= n ? s.substr(s.size() - n) : std::string(n - s.size(), '0') + s;
    }
    return negative ? "-" + s : s;
}

struct Resolved {
    std::optional<TicketDate> date;
    std::optional<TicketTime> time;
};

// The field's text; empty when it needs a date or time that could not be read.
std::optional<std::string> fieldText(const TemplatePart& p, const TicketValues& v, const TicketPlugin& plg,
                                     const Resolved& r)
{
    const bool companyChosen = v.company >= 0 && static_cast<size_t>(v.company) < plg.companies.size();
    switch (*p.field) {
    case Field::Ticket: return digitsOf(v.ticket, p.digits);
    case Field::Route: return digitsOf(v.route, p.digits);
    case Field::StopNo: return digitsOf(v.row, p.digits);
    case Field::Stop: return v.stopName;
    case Field::Company: return companyChosen ? plg.companies[static_cast<size_t>(v.company)] : std::string();
    // Companies print 1-based, which leaves 0 free to mean that none is chosen.
    case Field::CompanyNo: return digitsOf(companyChosen ? v.company + 1 : 0, p.digits);
    case Field::Year:
    case Field::Month:
    case Field::Day:
        if (!r.date)
            return std::nullopt;
        return digitsOf(*p.field == Field::Year ? r.date->year : *p.field == Field::Month ? r.date->month : r.date->day,
                        p.digits);
    case Field::Hour:
    case Field::Minute:
    case Field::Second:
        if (!r.time)
            return std::nullopt;
        return digitsOf(*p.field == Field::Hour ? r.time->hour : *p.field == Field::Minute ? r.time->minute : r.time->second,
                        p.digits);
    }
    return std::nullopt;
}

std::optional<std::string> fill(const Template& t, const TicketValues& v, const TicketPlugin& plg)
{
    // A failed parse does no harm here by itself; it counts only once a field asks for that date
    // or time.
    const Resolved r{parseTicketDate(v.date), parseTicketTime(v.time)};
    std::string out;
    for (const TemplatePart& p : t) {
        if (!p.field) {
            out += p.literal;
            continue;
        }
        const auto s = fieldText(p, v, plg, r);
        if (!s)
            return std::nullopt;
        out += *s;
    }
    return out;
}

} // namespace

std::optional<TicketDate> parseTicketDate(std::string_view text)
{
    std::vector<int> n;
    TicketDate d;
    if (text.find('/') != std::string_view::npos) {
        if (!readNumbers(text, '/', {4, 2, 2}, n))
            return std::nullopt;
        d = {n[0], n[1], n[2]};
    } else {
        if (!readNumbers(text, '-', {2, 2, 4}, n))
            return std::nullopt;
        // "03-15-2007" arrives as 3, 15, 2007 and is reordered to year, month, day.
        d = {n[2], n[0], n[1]};
    }
    // The month range must be tested before daysIn is reached. 2024/2/29 passes, 2023/2/29 does
    // not.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysIn(d.year, d.month))
        return std::nullopt;
    return d;
}

std::optional<TicketTime> parseTicketTime(std::string_view text)
{
    std::vector<int> n;
    // The two searches differ only when there are at least two colons. Without a colon both give
    // npos, so the two-number form is tried and refused.
    const bool seconds = text.find(':') != text.rfind(':');
    if (!readNumbers(text, ':', seconds ? std::vector<size_t>{2, 2, 2} : std::vector<size_t>{2, 2}, n))
        return std::nullopt;
    const TicketTime t{n[0], n[1], seconds ? n[2] : 0};
    if (t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string itemText(const TicketItem& item, const TicketValues& v, const TicketPlugin& plg)
{
    if (item.kind == ItemKind::Company &&
        !(v.company >= 0 && static_cast<size_t>(v.company) < plg.companies.size()))
        return {};
    // The fallback replaces the whole template, literals included, not just the unreadable field.
    if (auto s = fill(item.text, v, plg))
        return *s;
    return item.kind == ItemKind::Date ? v.date : v.time;
}

std::optional<std::string> barcodeData(const TicketItem& item, const TicketValues& v, const TicketPlugin& plg)
{
    if (v.route < 1 || v.route > plg.info.HighestRoute || v.row < plg.info.FirstStop || v.row > plg.info.LastStop)
        return std::nullopt;
    return fill(item.data, v, plg);
}

} // namespace reslib
