#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

/// Which column stands where: a permutation between ids and positions.
class ColumnOrder {
public:
    /// Every column at the position of its id.
    explicit ColumnOrder(int count = 0)
        : m_ids(count)
    {
        std::iota(m_ids.begin(), m_ids.end(), 0);
        m_positions = m_ids;
    }

    int count() const { return static_cast<int>(m_ids.size()); }
    /// Both are -1 out of range.
    int idAt(int position) const { return holds(position) ? m_ids[position] : -1; }
    int positionOf(int id) const { return holds(id) ? m_positions[id] : -1; }
    bool holds(int index) const { return index >= 0 && index < count(); }

    void exchange(int positionA, int positionB)
    {
        std::swap(m_positions[m_ids[positionA]], m_positions[m_ids[positionB]]);
        std::swap(m_ids[positionA], m_ids[positionB]);
    }

private:
    std::vector<int> m_ids;
    std::vector<int> m_positions;
};
