/*
 * Hands pointers on first in, first out: push_head() stores behind the newest and pop_tail() takes
 * the oldest. The state is the tail index and a count, so a full ring and an empty one differ
 * without a spare slot. The end mark is separate and does not stop pushes or pops, so a consumer
 * should drain the ring as well as test the mark.
 */
#include "foundation/files/qv_circular_buffer.h"

Qv_Circular_Buffer::Qv_Circular_Buffer(std::size_t slot_count, bool locked)
    : m_slots(slot_count)
    , m_locked(locked)
{
}

bool Qv_Circular_Buffer::push_head(void *pointer)
{
    const auto guard = lock();
    if (m_count == m_slots.size())
        return false;
    // With 4 slots, tail 3 and count 2, the pointer goes to (3 + 2) % 4 = 1. A ring without slots
    // has already returned as full, which avoids a division by zero.
    m_slots[(m_tail + m_count++) % m_slots.size()] = pointer;
    return true;
}

void *Qv_Circular_Buffer::pop_tail()
{
    const auto guard = lock();
    if (m_count == 0)
        return nullptr;
    void *pointer = m_slots[m_tail];
    m_tail = (m_tail + 1) % m_slots.size();
    --m_count;
    return pointer;
}

bool Qv_Circular_Buffer::is_empty() const
{
    const auto guard = lock();
    return m_count == 0;
}

bool Qv_Circular_Buffer::is_full() const
{
    const auto guard = lock();
    return m_count == m_slots.size();
}

void Qv_Circular_Buffer::set_end_of_buffer()
{
    const auto guard = lock();
    m_endOfBuffer = true;
}

bool Qv_Circular_Buffer::get_end_of_buffer() const
{
    const auto guard = lock();
    return m_endOfBuffer;
}

std::unique_lock<std::mutex> Qv_Circular_Buffer::lock() const
{
    // Without locking, the guard owns no mutex. The mutex is not recursive, so a method that holds
    // the guard must not call another one that locks.
    return m_locked ? std::unique_lock(m_mutex) : std::unique_lock<std::mutex>();
}
