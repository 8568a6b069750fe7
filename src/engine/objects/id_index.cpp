#include "engine/objects/id_index.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace objects {

IdIndex::IdIndex(const ObjectIds &ids)
{
    reserve(ids.size());
    for (std::uint32_t position = 0; position < ids.size(); ++position) {
        prefetchAhead(ids, position);
        insert(ids[position], position);
    }
}

// A large table does not fit the processor's cache, and a loop would wait for memory at every id.
void IdIndex::prefetchAhead(const ObjectIds &ids, std::size_t position) const
{
    constexpr std::size_t distance = 16;
    if (position + distance < ids.size())
        __builtin_prefetch(&m_slots[homeOf(ids[position + distance])]);
}

bool IdIndex::insert(ObjectId id, std::uint32_t position)
{
    reserve(m_count + 1);
    Slot &slot = m_slots[slotOf(id)];
    if (slot.position != NotFound)
        return false;
    slot = {id, position};
    ++m_count;
    return true;
}

void IdIndex::reserve(std::size_t count)
{
    if (2 * count <= m_slots.size())
        return;
    const std::size_t size = std::bit_ceil(2 * count);
    m_shift = 64 - std::countr_zero(size);
    for (const Slot &slot : std::exchange(m_slots, std::vector<Slot>(size))) {
        if (slot.position != NotFound)
            m_slots[slotOf(slot.id)] = slot;
    }
}

} // namespace objects
