// Walks over the property rows of one object, read in place:
//     for (iterator.begin(id, flags); !iterator.end(); iterator.next())
// Rows and their texts last until the next begin() of any iterator of the same class.
#pragma once

#include "engine/objects/object_id.h"
#include "engine/objects/value_converter.h"

#include <algorithm>
#include <string>

namespace property {

inline const viewer::PropertySetData &dataOf(const viewer::PropertySetData &row)
{
    return row;
}

inline const viewer::PropertySetData &dataOf(const viewer::PropertySetData2 &row)
{
    return row.data;
}

/// Stops at property rows only, and remembers the set header it passed last.
template <class Row>
class RowIterator : public ValueConverter {
public:
    void setPluginId(viewer::PluginId pluginId) { m_pluginId = pluginId; }

    bool end() const { return m_index >= m_count; }
    void next() { seekProperty(m_index + 1); }

    viewer::ObjectId objectId() const { return m_objectId; }
    const viewer::PropertySetData &row() const { return dataOf(m_rows[m_index]); }
    /// Null before the first set header.
    viewer::WideText setName() const { return m_setName; }

protected:
    explicit RowIterator(viewer::PluginId pluginId)
        : m_pluginId(pluginId)
    {
    }

    /// One query(rows, capacity) is enough unless the rows fill the buffer.
    template <class Query>
    void fetch(viewer::ObjectId id, Query query)
    {
        const auto fill = [&] {
            const auto capacity = static_cast<std::int32_t>(m_rows.size());
            m_count = std::clamp(query(m_rows.data(), capacity), 0, capacity);
        };
        fill();
        if (m_count == m_rows.size()) {
            const std::size_t total = std::max(query(nullptr, 0), 0);
            m_rows.resize(std::max(m_rows.size(), total));
            fill();
            // A host that claims more than it wrote would have us read an earlier object's rows.
            m_count = std::min(m_count, total);
        }
        m_objectId = id;
        m_setName = nullptr;
        seekProperty(0);
    }

    viewer::PluginId m_pluginId;
    std::vector<Row> m_rows = std::vector<Row>(1000);
    std::size_t m_index = 0;

private:
    void seekProperty(std::size_t index)
    {
        for (; index < m_count && dataOf(m_rows[index]).kind != viewer::RowKind::Property; ++index) {
            if (dataOf(m_rows[index]).kind == viewer::RowKind::Set)
                m_setName = dataOf(m_rows[index]).name;
        }
        m_index = index;
    }

    std::size_t m_count = 0;
    viewer::ObjectId m_objectId = 0;
    viewer::WideText m_setName = nullptr;
};

/// The object's own properties.
class FastIterator2 : public RowIterator<viewer::PropertySetData2> {
public:
    /// The base level is that of the properties which stand directly in a set.
    FastIterator2(viewer::PluginId pluginId, int baseLevel);

    void begin(viewer::ObjectId id, int flags);

    int level() const { return m_rows[m_index].level; }
    /// "Set", or "Set/Complex/..." inside complex properties. Never null; valid until the next call.
    viewer::WideText getSetPath(int level);
    viewer::WideText getSetPath() { return getSetPath(level()); }

private:
    void updateEnclosingRows();

    int m_baseLevel;
    std::vector<std::size_t> m_enclosing; ///< a stack of row indexes, by rising level
    std::size_t m_stacked = 0;            ///< the rows before this one have been through the stack
    std::u16string m_path;
};

/// The properties of the object's type style.
class FastStyleIterator : public RowIterator<viewer::PropertySetData> {
public:
    explicit FastStyleIterator(viewer::PluginId pluginId);

    void begin(viewer::ObjectId id, int flags);

    /// Null when the object has no type style.
    const viewer::TypeStyle *style() const { return m_found ? &m_style : nullptr; }
    /// The set's name; never null.
    viewer::WideText getSetPath() const { return setName() ? setName() : u""; }

private:
    viewer::TypeStyle m_style;
    bool m_found = false;
};

} // namespace property
