#pragma once
// The keys of a ticket plug-in's sections and the checks of their values: whole numbers in
// their ranges, choices, colours and texts, the fields a template may name, and what a
// barcode's data may hold whatever values fill its fields.
#include "platform/text/Utf8.h"
#include "reslib/PluginLines.h"
#include "reslib/TicketPlugin.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reslib::plugin {

inline constexpr size_t kMaxValueBytes = 256;

/// The keys a section may hold (for an item, those of every kind); empty for [comment].
std::span<const std::string_view> keysOf(std::string_view section);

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

// The fields a value item's format may use, and its format when the file gives none.
struct ValueKind {
    ItemKind kind;
    std::vector<Field> fields;
    std::string_view defaultFormat;
};
/// Every value item's kind with its fields and default format.
const std::vector<ValueKind>& valueKinds();
/// The fields a barcode's data may use.
const std::vector<Field>& barcodeFields();
/// Refuses, at `line`, barcode data that its symbology cannot carry whatever values fill the fields.
void checkBarcodeData(const Template& data, Symbology sym, int line);

} // namespace reslib::plugin
