// Row checks, and the clicks that set them.
#include "controls/grids/qv_standard_grid.h"

void QV_standard_grid::setUseChecks(bool on)
{
    m_useChecks = on;
    resizeChecks();
}

// The checks of the rows cut off must be counted before the resize discards them. With rows 2 and
// 8 checked, shrinking from 10 rows to 5 takes the count from 2 to 1.
void QV_standard_grid::resizeChecks()
{
    if (m_checkCount > 0 && RowCount() < std::ssize(m_checks))
        m_checkCount -= static_cast<int>(std::count(m_checks.begin() + RowCount(), m_checks.end(), true));
    m_checks.resize(RowCount());
}

// Keeps m_checkCount in step with m_checks: the early return for an unchanged row prevents
// counting it twice. The event gets the previous state, which is the opposite of the new one.
bool QV_standard_grid::checkRow(int row, bool checked)
{
    if (row < 0 || row >= std::ssize(m_checks) || m_checks[row] == checked)
        return false;
    m_checks[row] = checked;
    m_checkCount += checked ? 1 : -1;
    platform::fire(OnCheckRowChanged, this, row, !checked);
    InvalidateRow(row);
    return true;
}

// Switching checks off hides the stored ones here without erasing them.
bool QV_standard_grid::getChecks(int row) const
{
    return m_useChecks && row >= 0 && row < std::ssize(m_checks) && m_checks[row];
}

void QV_standard_grid::checkRows(int firstRow, bool checked)
{
    bool changed = false;
    // The |= calls checkRow() for every row; a short-circuiting || would stop at the first change.
    for (int row = firstRow; row < RowCount(); ++row)
        changed |= checkRow(row, checked);
    if (changed)
        platform::fire(OnCheckChanged, this, TRange{0, RowCount() - 1});
}

void QV_standard_grid::reportChecks(TRange rows)
{
    if (m_useChecks)
        platform::fire(OnCheckChanged, this, rows);
}

void QV_standard_grid::SetCheckAdd(int row)
{
    // If row 3 was current and row 5 is clicked, row 3 is checked here and row 5 below. If the
    // current row itself is clicked, it is toggled twice and ends unchecked.
    if (m_checksAsSelection && !IsChecked()) {
        // So far the current row was the whole selection.
        m_anchorRow = m_lastCurrentRow != 0 ? m_lastCurrentRow : row;
        if (m_anchorRow >= FixedRows())
            checkRow(m_anchorRow, !getChecks(m_anchorRow));
    }
    checkRow(row, !getChecks(row));
    reportChecks({row, row});
    if (m_checksAsSelection)
        m_lastCurrentRow = row;
}

void QV_standard_grid::SetCheckOnly(int row)
{
    ClearChecks();
    m_anchorRow = row;
    // As selection, this avoids SetCheckAdd(), which would find nothing checked after the clearing
    // and bring in the last current row as well.
    if (m_checksAsSelection)
        checkRow(row, !getChecks(row));
    else
        SetCheckAdd(row);
    setRow(row);
    if (m_checksAsSelection)
        reportChecks({row, row});
}

// The anchor outlives the call, so a further Shift+click extends from the same row. From anchor 4,
// a click on row 7 checks 4 to 7 and one on row 2 checks 4, 3, 2. Checks outside that span stay.
void QV_standard_grid::SetCheckUpTo(int row)
{
    if (!IsChecked())
        m_anchorRow = m_lastCurrentRow != 0 ? m_lastCurrentRow : row;
    const int anchor = m_anchorRow = std::max(m_anchorRow, FixedRows());
    const int step = row >= anchor ? 1 : -1;
    for (int next = anchor; next != row + step; next += step)
        checkRow(next, true);
    reportChecks(step > 0 ? TRange{anchor + 1, row} : TRange{row, anchor - 1});
    setRow(row);
}

bool QV_standard_grid::checkByClick(const QMouseEvent &event)
{
    const TGridCoord cell = MouseCoord(event.position().toPoint());
    if (!cell.isValid() || cell.row != m_mouseDownRow || event.button() == Qt::RightButton)
        return false;

    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    // As selection, a plain click on a checked row clears the checks, and one on an unchecked row
    // checks it alone. Otherwise a plain click checks in the fixed columns or on a row already
    // checked, and elsewhere clears.
    const bool plainClickChecks =
        m_checksAsSelection ? !getChecks(cell.row) : cell.col < FixedCols() || getChecks(cell.row);
    const bool isCheckClick = event.button() == Qt::LeftButton && !event.modifiers().testFlag(Qt::AltModifier) &&
                              cell.row >= FixedRows() && (shift || control || plainClickChecks);
    if (!isCheckClick) {
        if (IsChecked())
            ClearChecks();
    } else if (shift) {
        SetCheckUpTo(cell.row);
    } else if (control) {
        SetCheckAdd(cell.row);
    } else {
        SetCheckOnly(cell.row);
    }
    return true;
}
