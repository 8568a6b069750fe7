// The current cell: its events, the focus, and what screen readers are told.
#include "controls/grids/qv_standard_grid.h"

#include <QAccessible>

// Moves the current row, asks the handlers whether a cell may be selected, and tells assistive
// tools about the outcome. SelectRow() goes through setRow(), which clamps to the data rows, and
// then scrolls until the row is in sight. SelectCell() passes its question to
// invokeOnSelectCellEvents(), which works on m_selectCell, where the input code has noted the
// cause of the move.
void QV_standard_grid::setRow(int row)
{
    BaseGrid::setRow(std::clamp(row, FixedRows(), RowCount() - 1));
}

void QV_standard_grid::SelectRow(int row)
{
    setRow(row);
    // The top row is covered by the blocked first one.
    if (m_blockFirstRow && Row() == TopRow() && Row() > FixedRows())
        setRow(Row() + 1);
    m_lastCurrentRow = row;
    if (Row() < TopRow())
        setTopRow(Row());
    // Scrolling can change row heights and with them VisibleRowCount(), so this repeats until the
    // row fits or the top row stops moving. For row 20 with 10 rows visible the top becomes 12,
    // and 20 - 12 = 8 is in sight.
    for (int top = -1; top != TopRow() && Row() - TopRow() >= VisibleRowCount();) {
        top = TopRow();
        setTopRow(std::min(Row() - VisibleRowCount() + 2, Row()));
    }
    notifyWinEvents(Col(), Row());
}

bool QV_standard_grid::SelectCell(int col, int row)
{
    if (m_highlightCurrentRow) {
        // Row() is still the old row here, so both the row that gains the highlight and the one
        // that loses it are redrawn.
        InvalidateRow(row);
        InvalidateRow(Row());
    }
    return invokeOnSelectCellEvents(col, row);
}

bool QV_standard_grid::initCellSelecting(int col, int row)
{
    m_selectCell.oldRow = Row();
    m_selectCell.oldCol = Col();
    m_selectCell.newRow = row;
    m_selectCell.newCol = col;
    m_selectCell.allow = true;
    m_selectCell.data = nullptr;
    return true;
}

bool QV_standard_grid::invokeOnSelectCellEvents(int col, int row)
{
    if (!OnSelectCellEx && !OnSelectCell)
        return true;
    if (!initCellSelecting(col, row))
        return false;
    // A handler may start a move of its own.
    GridSelectCell move = m_selectCell;
    // Reset before the handlers run, so that a move they start does not carry the cause of this
    // one; the copy keeps it.
    m_selectCell.cause = GridSelectCell::Program;
    platform::fire(OnSelectCellEx, this, move);
    // Gets the values that OnSelectCellEx left in the copy.
    platform::fire(OnSelectCell, this, move.newCol, move.newRow, move.allow);
    return move.allow;
}

void QV_standard_grid::notifyWinEvents(int col, int row)
{
    if (m_notificationsSuppressed)
        return;
    notifyAccessibility(col, row, true);
    if (hasFocus())
        notifyAccessibility(col, row, false);
}

void QV_standard_grid::notifyAccessibility(int col, int row, bool selected)
{
    QAccessibleInterface *accessible = QAccessible::isActive() ? QAccessible::queryAccessibleInterface(this) : nullptr;
    QAccessibleTableInterface *table = accessible ? accessible->tableInterface() : nullptr;
    if (QAccessibleInterface *cell = table ? table->cellAt(row, col) : nullptr) {
        QAccessibleEvent event(cell, selected ? QAccessible::Selection : QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void QV_standard_grid::focusInEvent(QFocusEvent *event)
{
    BaseGrid::focusInEvent(event);
    notifyAccessibility(Col(), Row(), false);
    // The null sender tells the keyboard focus from the window's active control.
    platform::fire(OnEnter, nullptr);
}

void QV_standard_grid::focusOutEvent(QFocusEvent *event)
{
    BaseGrid::focusOutEvent(event);
    platform::fire(OnExit, nullptr);
}
