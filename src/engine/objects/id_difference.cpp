#include "engine/objects/id_difference.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace objects {
namespace {

// One table of all excluded ids would outgrow the processor's caches, and each look-up would wait for memory. So both
// lists are first split by hash into parts, in one pass each, and each part of the excluded ids gets a table small
// enough to stay in the nearest cache while the same part of the other list is looked up. Smaller parts measured
// faster, down to this size.
constexpr std::size_t PartSize = 128;
constexpr int MaxPartBits = 12;

struct Entry {
    ObjectId id;
    std::uint32_t position;
};

std::uint64_t hashOf(ObjectId id)
{
    return id * 0x9E3779B97F4A7C15;
}

class Parts {
public:
    explicit Parts(std::size_t excludedCount)
        : m_bits(std::min(int(std::bit_width(excludedCount / PartSize)), MaxPartBits))
    {
    }

    std::size_t count() const { return std::size_t{1} << m_bits; }
    std::size_t of(ObjectId id) const { return m_bits ? hashOf(id) >> (64 - m_bits) : 0; }
    /// The bits of the hash that are left within a part, for a table of 2^tableBits slots.
    std::size_t slotOf(ObjectId id, int tableBits) const { return hashOf(id) << m_bits >> (64 - tableBits); }

    /// Stably, by part. Answers where each part begins, and the end.
    template <class Item>
    std::vector<std::size_t> split(const ObjectIds &items, std::vector<Item> &sorted, const auto &itemOf) const
    {
        std::vector<std::size_t> begins(count() + 1, 0);
        for (const ObjectId item : items)
            ++begins[of(item) + 1];
        std::partial_sum(begins.begin(), begins.end(), begins.begin());
        std::vector<std::size_t> next(begins.begin(), begins.end() - 1);
        sorted.resize(items.size());
        for (std::size_t index = 0; index < items.size(); ++index)
            sorted[next[of(items[index])]++] = itemOf(index);
        return begins;
    }

private:
    int m_bits;
};

/// Both lists ascend, as those of a model with ascending ids often do.
ObjectIds sortedWithout(const ObjectIds &ids, const ObjectIds &excluded)
{
    ObjectIds kept;
    auto next = excluded.begin();
    for (const ObjectId id : ids) {
        while (next != excluded.end() && *next < id)
            ++next;
        if (next == excluded.end() || *next != id)
            kept.push_back(id);
    }
    return kept;
}

} // namespace

ObjectIds idsWithout(const ObjectIds &ids, const ObjectIds &excluded)
{
    if (excluded.empty() || ids.empty())
        return ids;
    if (std::ranges::is_sorted(ids) && std::ranges::is_sorted(excluded))
        return sortedWithout(ids, excluded);

    const Parts parts(excluded.size());
    std::vector<ObjectId> excludedParts;
    const auto excludedBegins =
        parts.split(excluded, excludedParts, [&](std::size_t index) { return excluded[index]; });
    std::vector<Entry> entries;
    const auto entryBegins = parts.split(ids, entries, [&](std::size_t index) {
        return Entry{ids[index], std::uint32_t(index)};
    });

    std::vector<char> isExcluded(ids.size(), false);
    std::vector<ObjectId> slots;
    std::vector<std::uint32_t> stamps; ///< the part that filled each slot, counted from 1
    for (std::size_t part = 0; part < parts.count(); ++part) {
        const std::size_t size = excludedBegins[part + 1] - excludedBegins[part];
        if (size == 0)
            continue;
        const int tableBits = std::bit_width(2 * size);
        const std::size_t mask = (std::size_t{1} << tableBits) - 1;
        if (slots.size() <= mask) {
            slots.resize(mask + 1);
            stamps.resize(mask + 1, 0);
        }
        const auto stamp = std::uint32_t(part + 1);
        const auto findSlot = [&](ObjectId id) {
            std::size_t slot = parts.slotOf(id, tableBits);
            while (stamps[slot] == stamp && slots[slot] != id)
                slot = (slot + 1) & mask;
            return slot;
        };

        for (std::size_t index = excludedBegins[part]; index < excludedBegins[part + 1]; ++index) {
            const std::size_t slot = findSlot(excludedParts[index]);
            slots[slot] = excludedParts[index];
            stamps[slot] = stamp;
        }
        for (std::size_t index = entryBegins[part]; index < entryBegins[part + 1]; ++index)
            isExcluded[entries[index].position] = stamps[findSlot(entries[index].id)] == stamp;
    }

    ObjectIds kept;
    kept.reserve(ids.size() - std::min(ids.size(), excluded.size()));
    for (std::size_t position = 0; position < ids.size(); ++position) {
        if (!isExcluded[position])
            kept.push_back(ids[position]);
    }
    return kept;
}

} // namespace objects
