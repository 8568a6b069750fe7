/*
 * Holds what a grid column does when its properties change, and finds its visible neighbours
 * through the owning collection.
 */
#include "plan/model/column.h"

#include "plan/model/plan_model.h"

namespace QV {

void TColumn::setCaption(const QString &caption)
{
    if (std::exchange(m_caption, caption) == caption)
        return;
    UpdateWidth();
    // Needed even after UpdateWidth(), since setWidth() reports nothing when the new caption
    // happens to be as wide as before.
    changed();
}

void TColumn::setMask(const QString &mask)
{
    if (std::exchange(m_mask, mask) != mask)
        UpdateWidth();
}

TColumns *TColumn::getColumns() const
{
    return static_cast<TColumns *>(collection());
}

TColumn *TColumn::Next() const
{
    return getColumns()->visibleFrom(index() + 1);
}

TColumn *TColumn::Prev(bool all) const
{
    return getColumns()->visibleBefore(index(), all);
}

void TColumn::Assign(const TColumn &source)
{
    // The fields are written directly, not through the setters, so that one notification covers
    // them all.
    m_caption = source.m_caption;
    m_mask = source.m_mask;
    m_editor = source.m_editor;
    m_width = source.m_width;
    m_linkedColumn = source.m_linkedColumn;
    m_defaultWidth = source.m_defaultWidth;
    m_drawTree = source.m_drawTree;
    m_visible = source.m_visible;
    m_defaultVisible = source.m_defaultVisible;
    changed();
}

void TColumn::UpdateWidth()
{
    const PlanModel *plan = getColumns()->getPlan();
    // With no default width, a mask of 40 pixels and a caption of 60 give 64.
    setWidth(m_defaultWidth != 0 ? m_defaultWidth : std::max(plan->TextWidth(m_mask), plan->TextWidth(m_caption)) + 4);
}

} // namespace QV
