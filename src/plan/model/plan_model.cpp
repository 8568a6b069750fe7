// The rebuild of the rows, and the selection.
#include "plan/model/plan_model.h"

#include "foundation/trees/smp_node_ex.h"

namespace QV {

void PlanModel::setRoot(Smp_Node_Ex *root)
{
    // The selection is reduced to a key and a tag here, because the pointers die with the rows
    // below.
    const RowKey selectedRow = m_selectedRow ? m_selectedRow->key() : RowKey();
    const std::int64_t selectedTag = m_selectedWork ? m_selectedWork->tag : 0;

    m_root = root;
    m_rebuilding = true;
    // Replacing the token expires what watchRows() gave out, which is how SelectCell(),
    // SelectWork() and leaveWork() notice a rebuild made by a handler.
    m_rowsToken = std::make_shared<char>();
    m_selectedRow = nullptr;
    m_selectedWork = nullptr;
    m_selectedDay = -1;
    // Links point at rows and works, so they are cleared before the rows.
    m_links.Clear();
    m_rows.Clear();

    if (root) {
        addRows();
        restoreSelection(selectedRow, selectedTag);
        // TLinks::Add() looks up rows and works, so links are requested only after addRows() has
        // finished. The work selection is restored by then too, and SelectLinks() needs both.
        platform::fire(OnGetLinks, this, m_links);
        m_links.SelectLinks(m_selectedWork);
    }
    m_rebuilding = false;
    rebuilt();
    m_rows.Update();
}

void PlanModel::addRows()
{
    // A node that the handler hides gets no row, but the walk goes on from it to the next one.
    for (Smp_Node_Ex *node = m_root; node; node = static_cast<Smp_Node_Ex *>(node->get_next_visible())) {
        bool visible = true;
        platform::fire(OnGetNodeVisible, this, node, visible);
        if (visible)
            platform::fire(OnGetWorks, this, m_rows.Add(node));
    }
}

void PlanModel::restoreSelection(RowKey row, std::int64_t workTag)
{
    // Sets the fields directly, so no selection event is raised. If the row is gone, the first row
    // takes its place and the old work is given up, even if another row has a work with that tag.
    // Tag 0 stands for no work, and of equal tags the first wins.
    m_selectedRow = m_rows.find(row);
    if (!m_selectedRow) {
        m_selectedRow = m_rows.at(0);
    } else if (workTag != 0) {
        const std::span<TWork> works = m_selectedRow->Works();
        if (const auto found = std::ranges::find(works, workTag, &TWork::tag); found != works.end())
            m_selectedWork = &*found;
    }
    if (!m_selectedColumn && !m_selectedWork)
        m_selectedColumn = m_columns.First(false);
}

Smp_Node_Ex *PlanModel::getNode(int row) const
{
    return m_rows.at(row) ? m_rows.at(row)->Node() : nullptr;
}

bool PlanModel::SelectCell(TRow *row, TColumn *column)
{
    const auto rows = watchRows();
    // The handler may delete the column; the QPointer then turns null instead of dangling. The row
    // is covered by the token.
    const QPointer<TColumn> wanted = column;
    if (!agrees(OnSelectCell, this, row, column) || rows.expired())
        return false;

    if (m_selectedRow)
        m_selectedRow->Invalidate();
    // The selected row decides at which end the work's links show their buttons.
    if (m_selectedWork)
        InvalidateGantt();
    m_selectedRow = row;
    m_selectedColumn = wanted;
    if (row) {
        m_rows.reveal(row->Index());
        row->Invalidate();
    }
    return true;
}

bool PlanModel::SelectWork(TWork *work)
{
    const auto rows = watchRows();
    if (!agrees(OnSelectWork, this, work) || rows.expired())
        return false;

    m_selectedWork = work;
    // A work to the left is scrolled to so that the day before its end comes first. One to the
    // right gets its first day as the last whole one: with 10 whole days in view, a beginning on
    // day 25 asks for first day 16.
    if (work && work->end < m_days.First())
        m_days.scrollTo(work->end - 1);
    else if (work && hasSize() && work->begin > m_days.Last())
        m_days.scrollTo(work->begin - m_days.wholeInView() + 1);
    m_links.SelectLinks(work);
    InvalidateGantt();
    return true;
}

void PlanModel::SelectRow(int index)
{
    if (TRow *row = m_rows.at(index))
        SelectCell(row, m_selectedColumn);
}

void PlanModel::SelectPrevRow(int count)
{
    const int index = m_selectedRow ? m_selectedRow->Index() : 0;
    // Row 3 with a count of 10 moves by 3, to row 0. On row 0 nothing happens, and the work stays
    // selected.
    if (index > 0 && leaveWork())
        SelectRow(index - std::min(count, index));
}

void PlanModel::SelectNextRow(int count)
{
    if (!m_selectedRow)
        return;
    const int index = m_selectedRow->Index();
    const int below = m_rows.Count() - 1 - index;
    if (below > 0 && leaveWork())
        SelectRow(index + std::min(count, below));
}

void PlanModel::selectPrevColumn()
{
    if (!m_selectedRow || !leaveWork())
        return;
    // Before the first column there is nothing to go to, so the selection stays on it.
    TColumn *column = m_selectedColumn ? m_selectedColumn->Prev(false) : m_columns.Last(false);
    SelectCell(m_selectedRow, column ? column : m_columns.First(false));
}

void PlanModel::selectNextColumn()
{
    TRow *row = m_selectedRow;
    TColumn *column = m_selectedColumn ? m_selectedColumn->Next() : nullptr;
    // A successful SelectCell() means that the rows survived the handler, so the row may still be
    // used for its works.
    if (row && SelectCell(row, column) && !column && !row->Works().empty())
        SelectWork(&row->Works().front());
}

/// False when the rows went meanwhile; a veto alone does not stop the move.
bool PlanModel::leaveWork()
{
    const auto rows = watchRows();
    if (m_selectedWork)
        SelectWork(nullptr);
    return !rows.expired();
}

} // namespace QV
