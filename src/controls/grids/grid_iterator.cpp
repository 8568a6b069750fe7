/*
 * Walks the checked data rows in either direction, or yields just the current row when none is
 * checked. Both iterators keep only a row number and ask the grid afresh at each step.
 */
#include "controls/grids/grid_iterator.h"

#include "controls/grids/qv_standard_grid.h"

namespace {

/// Steps `row` on to the next checked data row and answers it, or -1.
int advance(const QV_standard_grid &grid, int &row, int step)
{
    // This also ends the walk after the single row that GetFirst() gives when nothing is checked.
    if (!grid.IsChecked())
        return -1;
    // The caller may have removed rows on the way.
    row = std::min(row, grid.RowCount());
    for (row += step; row >= grid.FixedRows() && row < grid.RowCount(); row += step) {
        if (grid.getChecks(row))
            return row;
    }
    return -1;
}

} // namespace

GridIterator::GridIterator(QV_standard_grid *grid, bool clearAtEnd)
    : m_grid(grid)
    , m_clearAtEnd(clearAtEnd)
{
}

GridIterator::~GridIterator()
{
    if (m_clearAtEnd && m_grid->IsChecked())
        m_grid->ClearChecks();
}

int GridIterator::GetFirst(int defaultRow)
{
    if (!m_grid->IsChecked())
        return m_row = defaultRow == -1 ? m_grid->Row() : defaultRow;
    // One before the first data row, since advance() steps before it looks.
    m_row = m_grid->FixedRows() - 1;
    return GetNext();
}

int GridIterator::GetNext()
{
    return advance(*m_grid, m_row, 1);
}

ReverseGridIterator::ReverseGridIterator(QV_standard_grid *grid)
    : m_grid(grid)
{
}

int ReverseGridIterator::GetFirst()
{
    if (!m_grid->IsChecked())
        return m_row = m_grid->Row();
    // Walking upwards, removing the row just visited shifts only rows already passed, so none is
    // skipped.
    m_row = m_grid->RowCount();
    return GetNext();
}

int ReverseGridIterator::GetNext()
{
    return advance(*m_grid, m_row, -1);
}
