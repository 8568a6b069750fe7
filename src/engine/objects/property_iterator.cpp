#include "engine/objects/property_iterator.h"

#include "frame/viewer/functions.h"

namespace property {

FastIterator2::FastIterator2(viewer::PluginId pluginId, int baseLevel)
    : RowIterator(pluginId)
    , m_baseLevel(baseLevel)
{
}

void FastIterator2::begin(viewer::ObjectId id, int flags)
{
    m_enclosing.clear();
    m_stacked = 0;
    fetch(id, [&](viewer::PropertySetData2 *rows, std::int32_t capacity) {
        return viewer::get_object_properties2(m_pluginId, id, flags, rows, capacity);
    });
}

viewer::WideText FastIterator2::getSetPath(int level)
{
    const viewer::WideText set = setName() ? setName() : u"";
    if (level <= m_baseLevel)
        return set;

    updateEnclosingRows();
    m_path = set;
    for (const std::size_t index : m_enclosing) {
        const viewer::PropertySetData2 &row = m_rows[index];
        if (row.level >= m_baseLevel && row.level < level)
            m_path.append(u"/").append(row.data.name ? row.data.name : u"");
    }
    return m_path.c_str();
}

// Catches up only when a path is asked for: most rows stand directly in their set.
void FastIterator2::updateEnclosingRows()
{
    for (; m_stacked < m_index; ++m_stacked) {
        while (!m_enclosing.empty() && m_rows[m_enclosing.back()].level >= m_rows[m_stacked].level)
            m_enclosing.pop_back();
        m_enclosing.push_back(m_stacked);
    }
}

FastStyleIterator::FastStyleIterator(viewer::PluginId pluginId)
    : RowIterator(pluginId)
{
}

void FastStyleIterator::begin(viewer::ObjectId id, int flags)
{
    m_style = {};
    m_found = viewer::get_object_type_style2(m_pluginId, id, &m_style);
    fetch(id, [&](viewer::PropertySetData *rows, std::int32_t capacity) {
        return m_found ? viewer::get_type_style_properties(m_pluginId, m_style.handle, flags, rows, capacity) : 0;
    });
}

} // namespace property
