#pragma once

#include "engine/objects/object_id.h"

#include <limits>

namespace objects {

/// A flat hash table from object id to a position, for millions of ids.
class IdIndex {
public:
    static constexpr std::uint32_t NotFound = std::numeric_limits<std::uint32_t>::max();

    IdIndex() = default;
    /// Maps each id to its first position in the list.
    explicit IdIndex(const ObjectIds &ids);

    /// False, and nothing changes, when the id is there already.
    bool insert(ObjectId id, std::uint32_t position = 0);

    bool empty() const { return m_count == 0; }
    std::uint32_t find(ObjectId id) const { return empty() ? NotFound : m_slots[slotOf(id)].position; }

private:
    struct Slot {
        ObjectId id = 0;
        std::uint32_t position = NotFound;
    };

    std::size_t homeOf(ObjectId id) const
    {
        constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
        return id * goldenRatio >> m_shift;
    }

    /// The id's slot, or the free one where it belongs.
    std::size_t slotOf(ObjectId id) const
    {
        std::size_t slot = homeOf(id);
        while (m_slots[slot].position != NotFound && m_slots[slot].id != id)
            slot = (slot + 1) & (m_slots.size() - 1);
        return slot;
    }

    void prefetchAhead(const ObjectIds &ids, std::size_t position) const;
    void reserve(std::size_t count);

    std::vector<Slot> m_slots; ///< a power of two, at most half of them used
    int m_shift = 0;
    std::size_t m_count = 0;
};

} // namespace objects
