/*
 * Keeps the plan's rows in a list, with a map from node to row index, and works out which of them
 * fit below the column header. Add() and Clear() change list and map together, so lookups by node
 * stay right. Update() recomputes the half-open span m_first to m_last.
 */
#include "plan/model/rows.h"

#include "plan/model/plan_model.h"

namespace QV {

void TRows::Update()
{
    const int fitting = std::max(m_plan.ClientHeight() - m_plan.Columns()->Height(), 0) / m_height;
    // With 10 rows of which 4 fit, a first row of 8 is pulled back to 6, so no needless gap opens
    // at the bottom.
    m_first = std::max(0, std::min(m_first, Count() - fitting));
    m_last = std::min(m_first + fitting, Count());
    updateScroll();
    m_plan.Invalidate();
}

int TRows::GetRow(const Smp_Node_Ex *node) const
{
    const auto found = m_indexOfNode.find(node);
    return found == m_indexOfNode.end() ? -1 : found->second;
}

TRow *TRows::find(RowKey key) const
{
    const auto found = m_indexOfNode.find(key.node);
    TRow *ofNode = found == m_indexOfNode.end() ? nullptr : at(found->second);
    if (!key.payload || (ofNode && ofNode->key().payload == key.payload))
        return ofNode;
    // The payload goes first: another node may have been given the address of a deleted one.
    for (int index = Count() - 1; index >= 0; --index) {
        if (at(index)->key().payload == key.payload)
            return at(index);
    }
    return ofNode;
}

void TRows::reveal(int index)
{
    if (!m_plan.hasSize())
        return;
    if (index < m_first)
        scrollTo(index);
    else if (index >= m_last)
        scrollTo(index + 1 - std::max(wholeInView(), 1));
}

TRow *TRows::Add(Smp_Node_Ex *node)
{
    // Count() is the new row's index only until the row is appended, so the map comes first.
    m_indexOfNode[node] = Count();
    return m_rows.emplace_back(std::make_unique<TRow>(*this, node, Count())).get();
}

void TRows::Clear()
{
    m_indexOfNode.clear();
    m_rows.clear();
}

} // namespace QV
