/*
 * Maps id strings to numbers by linear probing in an array whose size is a power of two, with the
 * ids themselves kept in keys_. insert() keeps at least half of the slots empty, and find()
 * depends on that to reach an empty slot and stop.
 */
#include "tools/hy3conv/IdIndex.h"

#include <algorithm>

namespace gtfs {

uint64_t IdIndex::hashOf(std::string_view id)
{
    uint64_t h = 14695981039346656037u; // FNV-1a
    for (const char c : id)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
    // Mixes high bits into the low ones, which are all that the mask uses.
    return h ^ (h >> 29);
}

uint32_t IdIndex::find(std::string_view id) const
{
    if (slots_.empty())
        return kNone;
    const uint64_t h = hashOf(id);
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.key == kNone)
            return kNone;
        if (s.hash == h && keys_[s.key] == id)
            return s.index;
    }
}

bool IdIndex::insert(std::string_view id, uint32_t index)
{
    // An id stored with kNone as its index would look absent here, so callers must not pass that
    // value.
    if (find(id) != kNone)
        return false;
    // With 16 slots the ninth id makes 18 > 16 and doubles the array.
    if ((keys_.size() + 1) * 2 > slots_.size())
        grow();
    const uint64_t h = hashOf(id);
    const size_t mask = slots_.size() - 1;
    size_t i = h & mask;
    while (slots_[i].key != kNone)
        i = (i + 1) & mask;
    // The key is the position the id takes in keys_ on the next line.
    slots_[i] = {h, static_cast<uint32_t>(keys_.size()), index};
    keys_.emplace_back(id);
    return true;
}

void IdIndex::grow()
{
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(16, old.size() * 2), Slot{});
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.key == kNone)
            continue;
        // The stored hash spares reading the ids again.
        size_t i = s.hash & mask;
        while (slots_[i].key != kNone)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

} // namespace gtfs
