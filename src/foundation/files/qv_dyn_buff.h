#pragma once

#include <cstddef>
#include <vector>

/// A scratch block that grows on demand.
class Qv_Dyn_Buff {
public:
    /// At least n bytes, with the content kept.
    char *make_space(std::size_t n)
    {
        if (m_block.size() < n)
            m_block.resize(n);
        return m_block.data();
    }

    std::size_t capacity() const { return m_block.size(); }
    void reset() { m_block = std::vector<char>(); }

private:
    std::vector<char> m_block;
};
