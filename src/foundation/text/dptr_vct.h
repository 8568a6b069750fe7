#pragma once

#include <cstddef>
#include <vector>

/// The library's list of pointers, which it does not own.
template <class Pointer>
class Dptr_vct {
public:
    std::size_t count() const { return m_pointers.size(); }
    /// Null past the end.
    Pointer operator[](std::size_t i) const { return i < count() ? m_pointers[i] : nullptr; }

    void add(Pointer pointer) { m_pointers.push_back(pointer); }
    /// Keeps the array for the next filling.
    void clear() { m_pointers.clear(); }

private:
    std::vector<Pointer> m_pointers;
};
