// The current cell, the selection, the editor mode and the keys that drive them.
#include "platform/gui/grid/base_grid.h"

namespace gui {

// Moves the current cell and the anchor, which together span the selection. Setters and keys end
// in MoveCurrent(), which asks SelectCell(), leaves the editor mode, repaints the old and new
// selection and scrolls. KeyDown() and KeyPress() let the event handlers act first and use only
// what those leave. The editor mode is a mere flag, and CanEditShow() decides whether it takes
// effect.
void BaseGrid::setCol(int col)
{
    if (col != Col())
        MoveCurrent(col, Row());
}

void BaseGrid::setRow(int row)
{
    if (row != Row())
        MoveCurrent(Col(), row);
}

void BaseGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show)
{
    const auto exists = [&] { return col >= 0 && col < ColCount() && row >= 0 && row < RowCount(); };
    // The handlers may change the counts.
    if (!exists() || !SelectCell(col, row) || !exists())
        return;
    HideEditor();
    invalidateCells(Selection());
    m_current = {col, row};
    // A kept anchor extends the selection: with the anchor on row 2, a move to row 5 selects rows
    // 2 to 5.
    if (moveAnchor || !selectsRange())
        m_anchor = m_current;
    invalidateCells(Selection());
    if (show)
        scrollIntoView(m_current);
}

bool BaseGrid::SelectCell(int col, int row)
{
    bool allow = true;
    platform::fire(OnSelectCell, this, col, row, allow);
    return allow;
}

TGridRect BaseGrid::Selection() const
{
    // The anchor may lie on either side: current row 6 and anchor row 3 give top 3 and bottom 6.
    const auto [top, bottom] = std::minmax(m_current.row, m_anchor.row);
    if (hasOption(goRowSelect))
        return {FixedCols(), top, ColCount() - 1, bottom};
    const auto [left, right] = std::minmax(m_current.col, m_anchor.col);
    return {left, top, right, bottom};
}

TGridCoord BaseGrid::nearestDataCell(TGridCoord cell) const
{
    // std::clamp needs its lower bound to be no higher than the upper, which holds because one
    // column and one row are not fixed.
    return {std::clamp(cell.col, FixedCols(), ColCount() - 1), std::clamp(cell.row, FixedRows(), RowCount() - 1)};
}

void BaseGrid::ShowEditor()
{
    m_editorMode = true;
    // The qualified call tests the conditions without running an override, which may open the
    // editor. That waits for the virtual call below, when the cell is in sight.
    if (BaseGrid::CanEditShow())
        scrollIntoView(m_current);
    CanEditShow();
}

bool BaseGrid::CanEditShow()
{
    return m_editorMode && hasOption(goEditing) && !hasOption(goRowSelect) && activeControl(this) == this;
}

void BaseGrid::KeyDown(int &key, ShiftState shift)
{
    // A handler may delete the grid. A key it sets to 0 matches no case in navigate() and is left
    // alone.
    const QPointer<BaseGrid> alive = this;
    Control::KeyDown(key, shift);
    if (!alive || shift.testFlag(Qt::AltModifier))
        return;
    if (key == Qt::Key_F2 && hasOption(goEditing)) {
        key = 0;
        ShowEditor();
    } else if (navigate(key, shift)) {
        key = 0;
    }
}

// Lets the wanted cell and top left run out of range and clamps them at the end. With 10 rows, one
// of them fixed, Ctrl+End asks for row 10 and gets 9, and Ctrl+Home asks for 0 and gets 1.
bool BaseGrid::navigate(int key, ShiftState shift)
{
    const bool control = shift.testFlag(Qt::ControlModifier);
    const bool wholeRows = hasOption(goRowSelect);
    const int direction = key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_PageUp ? -1 : 1;
    const int pageWidth = std::max(VisibleColCount(), 1);
    const int pageHeight = std::max(VisibleRowCount(), 1);
    TGridCoord cell = m_current;
    TGridCoord topLeft{LeftCol(), TopRow()};

    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        (control ? topLeft.row : cell.row) += direction;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!control) {
            (wholeRows ? cell.row : cell.col) += direction;
        } else if (!wholeRows) {
            cell.col += direction * pageWidth;
            topLeft.col += direction * pageWidth;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (control) {
            // Ctrl stays on the page: with TopRow() 5 and 8 rows showing, the cell goes to row 5
            // or 12.
            cell.row = direction < 0 ? TopRow() : TopRow() + pageHeight - 1;
        } else {
            cell.row += direction * pageHeight;
            topLeft.row += direction * pageHeight;
        }
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (control || wholeRows)
            cell.row = key == Qt::Key_Home ? 0 : RowCount();
        if (!wholeRows)
            cell.col = key == Qt::Key_Home ? 0 : ColCount();
        break;
    default:
        return false;
    }

    // Scrolling first lets the cell keep its place on the page where the range allows it.
    moveTopLeft(topLeft.col, topLeft.row);
    cell = nearestDataCell(cell);
    if (cell != m_current)
        MoveCurrent(cell.col, cell.row, !shift.testFlag(Qt::ShiftModifier));
    // True even if the cell could not move, so the key is consumed at the edge of the grid too.
    return true;
}

void BaseGrid::KeyPress(char16_t &character)
{
    const QPointer<BaseGrid> alive = this;
    Control::KeyPress(character);
    if (alive && character == u'\r' && hasOption(goEditing)) {
        character = 0;
        setEditorMode(!m_editorMode);
    }
}

void BaseGrid::keyPressEvent(QKeyEvent *event)
{
    // QAbstractScrollArea would scroll.
    event->ignore();
}

void BaseGrid::focusInEvent(QFocusEvent * /*event*/)
{
    invalidateCells(Selection());
}

void BaseGrid::focusOutEvent(QFocusEvent * /*event*/)
{
    invalidateCells(Selection());
}

} // namespace gui
