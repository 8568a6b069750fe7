/*
 * Keeps the order and the horizontal layout of a plan's columns. Adding, copying and sorting wrap
 * their steps in beginUpdate() and endUpdate(), and a reported change leads to Update(), which
 * sums up the widths. The time scale is updated from there, because its room is what the columns
 * leave over.
 */
#include "plan/model/columns.h"

#include "plan/model/plan_model.h"

#include <algorithm>

namespace QV {

void TColumns::setHeight(int height)
{
    if (std::exchange(m_height, height) != height)
        m_plan.Rows()->Update();
}

TColumn *TColumns::Add(const QString &caption, const QString &mask, bool visible)
{
    // Width 0 means no default, so the column is first measured by its caption and then again with
    // the mask.
    TColumn *column = Add(caption, 0, visible);
    column->setMask(mask);
    return column;
}

TColumn *TColumns::Add(const QString &caption, int width, bool visible)
{
    beginUpdate();
    TColumn *column = add();
    column->m_caption = caption;
    column->m_defaultWidth = width;
    column->m_visible = column->m_defaultVisible = visible;
    column->UpdateWidth();
    endUpdate();
    return column;
}

void TColumns::setItem(int index, const TColumn &source)
{
    if (TColumn *column = item(index))
        column->Assign(source);
}

void TColumns::Assign(const TColumns &source)
{
    if (&source == this)
        return;
    // The copies are made in the order of the ids, on which linked columns and stored layouts rely.
    std::vector<const TColumn *> originals(source.count());
    for (int index = 0; index < source.count(); ++index)
        originals[index] = source.item(index);
    std::ranges::sort(originals, {}, &TColumn::id);

    beginUpdate();
    clear();
    for (const TColumn *original : originals)
        add()->Assign(*original);
    // Relies on the new ids running from 0 in the order of adding: the copy with id 2 then finds
    // its original at originals[2] and takes over that one's place.
    Sort([&](const TColumn *a, const TColumn *b) { return originals[a->id()]->index() - originals[b->id()]->index(); });
    endUpdate();
}

void TColumns::Sort(const Comparison &comparison)
{
    std::vector<TColumn *> order(count());
    for (int index = 0; index < count(); ++index)
        order[index] = item(index);
    // Works on a snapshot, as the indexes change while the columns are moved; columns that compare
    // equal keep their order.
    std::ranges::stable_sort(order, [&](const TColumn *a, const TColumn *b) { return comparison(a, b) < 0; });

    beginUpdate();
    // Goes upwards, so that the places below the index are already final and each column comes
    // from its own place or further right.
    for (int index = 0; index < count(); ++index)
        order[index]->setIndex(index);
    endUpdate();
}

void TColumns::Update()
{
    m_width = 0;
    for (int index = 0; index < count(); ++index) {
        TColumn *column = item(index);
        column->m_left = m_width;
        // A hidden column gets a left edge but takes no room: widths 30, 50 (hidden) and 20 give
        // the edges 0, 30 and 30, and a total of 50.
        if (column->Visible())
            m_width += column->Width();
    }
    m_plan.Days()->Update();
    m_plan.InvalidateGrid();
}

TColumn *TColumns::visibleFrom(int index) const
{
    for (; index < count(); ++index) {
        if (item(index)->Visible())
            return item(index);
    }
    return nullptr;
}

TColumn *TColumns::visibleBefore(int index, bool all) const
{
    // Decrements first, so a column's own index excludes it and count() starts at the last column.
    while (--index >= (all ? 0 : m_firstNavigable)) {
        if (item(index)->Visible())
            return item(index);
    }
    return nullptr;
}

} // namespace QV
