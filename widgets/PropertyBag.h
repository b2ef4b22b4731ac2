#pragma once
// The saved properties of a placed control: values kept under their property names, in the
// order they were written. Only values that differ from their defaults are kept, so a
// missing name means "the default".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A saved value: an integer (colours and 16-bit fields too), a number, a switch or a text.
using PropValue = std::variant<int64_t, double, bool, std::string>;

class PropertyBag {
public:
    PropertyBag() = default;
    /// A bag holding the given entries as saved (names in this order).
    PropertyBag(std::initializer_list<std::pair<std::string, PropValue>> entries);

    /// Saves `value` under `name` when it differs from `defaultValue`; otherwise the name is
    /// left out (and an earlier entry under it removed).
    void WriteProperty(std::string_view name, const PropValue& value, const PropValue& defaultValue);

    /// The value saved under `name`, or `defaultValue` when there is none.
    PropValue ReadProperty(std::string_view name, const PropValue& defaultValue) const;

    /// An integer saved under `name` (a whole number saved as a number or a switch counts
    /// too), clamped to [lo, hi]; `defaultValue` when missing or of another kind.
    int64_t ReadInt(std::string_view name, int64_t defaultValue, int64_t lo, int64_t hi) const;
    /// A 32-bit colour saved under `name`; `defaultValue` when missing or not a colour.
    uint32_t ReadColor(std::string_view name, uint32_t defaultValue) const;
    /// A switch saved under `name` (a saved integer counts as true when not 0).
    bool ReadBool(std::string_view name, bool defaultValue) const;

    /// Whether a value is saved under `name`.
    bool Contains(std::string_view name) const { return find(name) != nullptr; }
    /// The saved entries in the order they were written.
    const std::vector<std::pair<std::string, PropValue>>& Entries() const { return entries_; }

private:
    const PropValue* find(std::string_view name) const;
    std::optional<int64_t> integer(std::string_view name) const;
    std::vector<std::pair<std::string, PropValue>> entries_;
};

/// Two saved values are the same when they are of the same kind and equal, or both numeric
/// and equal in value (an integer 0 and a number 0.0 are the same).
bool samePropValue(const PropValue& a, const PropValue& b);
