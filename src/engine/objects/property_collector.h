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
        viewer::WideText lastPath = nullptr;
        viewer::WideText set = nullptr;
        for (std::size_t position = 0; !iterator.end(); iterator.next(), ++position) {
            if (position == m_previous.size())
                m_previous.push_back(nullptr);
            Property *&property = m_previous[position];

            // A bare set name keeps its address from row to row; longer paths share a buffer.
            const viewer::WideText path = iterator.getSetPath();
            if (path != lastPath || path != iterator.setName())
                set = intern(path, property ? property->set : nullptr);
            lastPath = path;

            const viewer::WideText name = intern(iterator.row().name, property ? property->name : nullptr);
            if (!property || property->set != set || property->name != name)
                property = &m_map.try_emplace({set, name}, iterator).first->second;
            if (!property->value.hasValue())
                property->value.setValue(iterator.row());
        }
    }

private:
    /// The guess is an interned text that is likely to be the same, or null.
    static viewer::WideText intern(viewer::WideText text, viewer::WideText guess)
    {
        for (std::size_t i = 0; text && guess && text[i] == guess[i]; ++i) {
            if (text[i] == 0)
                return guess;
        }
        return StringPool.alloc(text);
    }

    PropertyMap &m_map;
    /// The entries of the last object's rows. Its neighbour mostly has the same, which saves hashing the names.
    std::vector<Property *> m_previous;
};

} // namespace objects
