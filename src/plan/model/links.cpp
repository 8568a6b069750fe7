/*
 * Keeps a plan's links and resolves each end to its row and work on arrival, so the rows and their
 * works must stand before Add() is called.
 */
#include "plan/model/links.h"

#include "plan/model/plan_model.h"

namespace QV {

const TLink *TLinkButtons::GetLinkFromCursor(int x, int y) const
{
    const auto found = std::ranges::find_if(m_buttons, [&](const TLinkButton &button) {
        return button.rect.contains({x, y});
    });
    return found == m_buttons.end() ? nullptr : found->link;
}

TLink *TLinks::Add(const TLink &link)
{
    // A deque leaves its elements in place as it grows, so pointers from earlier calls stay good.
    TLink &added = m_links.emplace_back(link);
    added.m_plan = &m_plan;
    for (TLinkPoint *point : {&added.from, &added.to}) {
        point->row = m_plan.Rows()->GetRow(point->node);
        TRow *row = m_plan.Rows()->at(point->row);
        // An end without a row gets no work, and SelectLinks() can then match the link only by its
        // other end.
        point->work = row ? row->GetWork(*point) : nullptr;
    }
    return &added;
}

void TLinks::Clear()
{
    // The buttons and m_selected point into m_links, so they go first.
    m_buttons.Clear();
    m_selected = nullptr;
    m_links.clear();
    m_plan.InvalidateGantt();
}

void TLinks::SelectLinks(const TWork *work)
{
    for (TLink &link : m_links)
        link.setSelected(work && (link.from.work == work || link.to.work == work));
    m_selected = nullptr;
}

} // namespace QV
