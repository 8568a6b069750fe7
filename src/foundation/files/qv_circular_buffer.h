#pragma once

#include <mutex>
#include <vector>

/// A fixed ring of pointers that it does not own. When locked, threads may share it.
class Qv_Circular_Buffer {
public:
    Qv_Circular_Buffer(std::size_t slot_count, bool locked);

    /// False when the ring is full.
    bool push_head(void *pointer);
    /// The oldest pointer; null when there is none.
    void *pop_tail();
    bool is_empty() const;
    bool is_full() const;

    /// For a producer to say that nothing more will come. It is never taken back.
    void set_end_of_buffer();
    bool get_end_of_buffer() const;

private:
    std::unique_lock<std::mutex> lock() const;

    std::vector<void *> m_slots;
    std::size_t m_count = 0;
    std::size_t m_tail = 0;
    bool m_locked;
    bool m_endOfBuffer = false;
    mutable std::mutex m_mutex;
};
