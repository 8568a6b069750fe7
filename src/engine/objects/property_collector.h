#pragma once

#include "engine/objects/property.h"
#include "engine/objects/string_pool.h"

#include <vector>

namespace objects {

/// Fills a PropertyMap from the rows of many objects, each key with the first value found for it.
class PropertyCollector {
public:
    explicit PropertyCollector(PropertyMap &map)
        : m_map(map)
    {
    }

    template <class Iterator>
    void addRows(Iterator &iterator)
    {
        for (std::size_t position = 0; !iterator.end(); iterator.next(), ++position) {
            if (position == m_previous.size())
                m_previous.push_back(nullptr);
            Property *&property = m_previous[position];

            const viewer::WideText set = iterator.getSetPath();
            const viewer::WideText name = iterator.row().name;
            if (!property || !equal(property->name, name) || !equal(property->set, set))
                property = &m_map.try_emplace({StringPool.alloc(set), StringPool.alloc(name)}, iterator).first->second;
            if (!property->value.hasValue())
                property->value.setValue(iterator.row());
        }
    }

private:
    static bool equal(viewer::WideText interned, viewer::WideText text)
    {
        if (!text)
            return *interned == 0;
        for (; *interned == *text; ++interned, ++text) {
            if (*text == 0)
                return true;
        }
        return false;
    }

    PropertyMap &m_map;
    /// The entries of the last object's rows. Its neighbour mostly has the same, which saves hashing the names.
    std::vector<Property *> m_previous;
};

} // namespace objects
