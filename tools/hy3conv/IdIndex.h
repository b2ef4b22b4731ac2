#pragma once
// Ids of a feed's tables (routes, trips, stops, zones, fares) to their indexes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gtfs {

/// No index: an id that is not there, an empty field.
inline constexpr uint32_t kNone = UINT32_MAX;

/// Ids to indexes, in one open-addressed array: a feed's tables look ids up millions of times.
class IdIndex {
public:
    /// The index of `id`, or kNone.
    uint32_t find(std::string_view id) const;
    /// Adds `id` with `index`; false (and nothing changes) when the id is there already.
    bool insert(std::string_view id, uint32_t index);

private:
    struct Slot {
        uint64_t hash = 0;
        uint32_t key = kNone; ///< into keys_
        uint32_t index = kNone;
    };
    static uint64_t hashOf(std::string_view id);
    void grow();
    std::vector<Slot> slots_;
    std::vector<std::string> keys_;
};

} // namespace gtfs
