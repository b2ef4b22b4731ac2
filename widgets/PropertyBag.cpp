/*
 * Keeps name and value pairs in a plain vector and searches it from the front. Writing drops a
 * value that equals its default, so a later read of that name gives whatever default the reader
 * passes. The typed readers look the entry up, convert between kinds where they can and otherwise
 * fall back to the caller's default.
 */
#include "widgets/PropertyBag.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Switches and texts give no number, so true and the integer 1 never compare as equal in
// samePropValue.
std::optional<double> numeric(const PropValue& v)
{
    if (const auto* i = std::get_if<int64_t>(&v))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    return std::nullopt;
}

} // namespace

bool samePropValue(const PropValue& a, const PropValue& b)
{
    const auto na = numeric(a);
    const auto nb = numeric(b);
    if (na && nb)
        return *na == *nb;
    return a == b;
}

// Names should be unique here, since lookups stop at the first match.
PropertyBag::PropertyBag(std::initializer_list<std::pair<std::string, PropValue>> entries)
    : entries_(entries)
{
}

void PropertyBag::WriteProperty(std::string_view name, const PropValue& value, const PropValue& defaultValue)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
    if (samePropValue(value, defaultValue)) {
        if (it != entries_.end())
            entries_.erase(it);
        return;
    }
    // An existing entry keeps its place; one dropped earlier and written again goes to the end.
    if (it != entries_.end())
        it->second = value;
    else
        entries_.emplace_back(std::string(name), value);
}

// The pointer leads into entries_ and holds only until the next write.
const PropValue* PropertyBag::find(std::string_view name) const
{
    for (const auto& e : entries_)
        if (e.first == name)
            return &e.second;
    return nullptr;
}

PropValue PropertyBag::ReadProperty(std::string_view name, const PropValue& defaultValue) const
{
    const PropValue* v = find(name);
    return v ? *v : defaultValue;
}

std::optional<int64_t> PropertyBag::integer(std::string_view name) const
{
    const PropValue* v = find(name);
    if (!v)
        return std::nullopt;
    if (const auto* i = std::get_if<int64_t>(v))
        return *i;
    if (const auto* b = std::get_if<bool>(v))
        return *b ? -1 : 0;
    if (const auto* d = std::get_if<double>(v)) {
        // A whole number saved as a number loads as that integer; anything else is no integer.
        if (!std::isfinite(*d) || std::trunc(*d) != *d || std::fabs(*d) > 9.0e18)
            return std::nullopt;
        // The 9.0e18 bound stays below 2^63, about 9.22e18, so the cast cannot overflow; 3.0 gives
        // 3, while 2.5 has already returned nothing.
        return static_cast<int64_t>(*d);
    }
    return std::nullopt;
}

int64_t PropertyBag::ReadInt(std::string_view name, int64_t defaultValue, int64_t lo, int64_t hi) const
{
    const auto v = integer(name);
    // Needs lo <= hi; the default is returned unclamped.
    return v ? std::clamp(*v, lo, hi) : defaultValue;
}

uint32_t PropertyBag::ReadColor(std::string_view name, uint32_t defaultValue) const
{
    // A colour saved as a signed 32-bit value keeps its bits; a value of no 32-bit form is none.
    const auto v = integer(name);
    if (!v || *v < INT32_MIN || *v > static_cast<int64_t>(UINT32_MAX))
        return defaultValue;
    // -1 becomes 0xFFFFFFFF, while 0x100000000 has already fallen back to the default.
    return static_cast<uint32_t>(*v);
}

bool PropertyBag::ReadBool(std::string_view name, bool defaultValue) const
{
    const PropValue* v = find(name);
    if (!v)
        return defaultValue;
    if (const auto* b = std::get_if<bool>(v))
        return *b;
    if (const auto n = numeric(*v))
        return *n != 0.0;
    return defaultValue;
}
