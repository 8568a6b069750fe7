#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

/// Keeps one zero-terminated copy of each text, at an address that holds for the pool's life, through moves too.
/// Plug-ins compare the host's texts by address.
template <class Char>
class TextPool {
public:
    using Index = std::uint32_t;
    using View = std::basic_string_view<Char>;

    TextPool() = default;
    TextPool(TextPool &&) noexcept = default;
    TextPool &operator=(TextPool &&) noexcept = default;

    Index indexOf(View text)
    {
        if (const auto found = m_indexes.find(text); found != m_indexes.end())
            return found->second;
        const auto &copy = m_copies.emplace_back(text);
        m_addresses.push_back(copy.c_str());
        return m_indexes[copy] = static_cast<Index>(m_addresses.size() - 1);
    }

    const Char *operator[](Index index) const { return m_addresses[index]; }
    const Char *intern(View text) { return (*this)[indexOf(text)]; }

private:
    std::deque<std::basic_string<Char>> m_copies;
    std::vector<const Char *> m_addresses;
    std::unordered_map<View, Index> m_indexes;
};

inline std::u16string_view unitsOf(const auto &text)
{
    return {reinterpret_cast<const char16_t *>(text.data()), static_cast<std::size_t>(text.size())};
}

} // namespace host
