/*
 * Hands out the slots of one static ring; narrow and wide requests move the same index.
 */
#include "foundation/text/format_pool.h"

namespace {

constexpr std::size_t slotCount = 20;

struct Slot {
    char narrow[FORMAT_BUFFER_SIZE];
    char16_t wide[FORMAT_BUFFER_SIZE];
};

Slot &nextSlot()
{
    static Slot pool[slotCount];
    static std::size_t index = slotCount;
    // Counts down: the first call gives slot 19, and after slot 0 comes 19 again.
    index = (index == 0 ? slotCount : index) - 1;
    return pool[index];
}

} // namespace

char *get_format_buffer()
{
    return nextSlot().narrow;
}

char16_t *get_wide_format_buffer()
{
    return nextSlot().wide;
}
