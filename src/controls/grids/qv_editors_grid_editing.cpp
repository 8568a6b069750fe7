// One edit: opening and placing the editor, leaving it, and moving on.
#include "controls/grids/qv_editors_grid.h"

#include <QScopedValueRollback>

namespace {

bool movesVertically(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

bool QV_editors_grid::CanEditShow()
{
    const bool shown = QV_standard_grid::CanEditShow() && showEditor(Col(), Row());
    // showEditor() can answer true with nothing open, as when getCellData() fails. Edit mode must
    // not outlast that.
    if (!getActiveEditor())
        HideEditor();
    return shown;
}

bool QV_editors_grid::showEditor(int col, int row)
{
    const QPointer<QWidget> control = getEditorForCell(col, row);
    // Already open: setting the values again would overwrite what the user has typed.
    if (control && !control->isHidden() && EditorMode())
        return false;
    if (!getCellData(col, row, CellRect(col, row), nullptr, true))
        return true;
    // The release may go to the editor instead of the grid, and a press still counted as held
    // could start a row drag in MouseMove().
    m_mouseDown = false;

    auto *editor = dynamic_cast<CellEditor *>(control.data());
    if (!editor || !m_cell.IsStateFlag(CellState::Editable) || m_cell.IsStateFlag(CellState::Unavailable)) {
        HideEditor();
        return false;
    }
    m_editedCellState = m_cell.state;
    // Taken first, while m_cell still describes this cell: setting the editor's value may run
    // handlers that fill other cells. The character is sent only after the editor is shown and
    // focused, and the row is fitted last, with the editor open.
    const gui::Rect rect = editorRectOfCell();
    setEditorMargins(*editor);
    setEditorValues(*editor);
    setEditorRect(rect);
    setContextMenu(nullptr);
    showAndFocusEditor(*control);
    sendLastPressedKey();
    fitCurrentRow();
    return true;
}

void QV_editors_grid::setEditorValues(CellEditor &editor)
{
    // Copies, because the editor's change handlers may have other cells filled.
    editor.setEditorValue(QString(m_cell.text), QFont(m_canvas.font));
}

void QV_editors_grid::setEditorMargins(CellEditor &editor)
{
    editor.setEditorMargins(getQvFont(m_cell.textElem.font).averageWidth / 2);
}

void QV_editors_grid::showAndFocusEditor(QWidget &control)
{
    control.show();
    control.raise();
    gui::setActiveControl(&control);
}

void QV_editors_grid::sendLastPressedKey()
{
    // Taken out at once so that it is delivered only once. Backspace also opens an editor but is
    // below the space character, so it is not passed on.
    const char16_t character = std::exchange(m_typedCharacter, 0);
    if (QWidget *control = getActiveEditor(); control && character >= u' ')
        gui::sendCharacter(control, character);
}

gui::Rect QV_editors_grid::editorRectOfCell()
{
    // Lets handlers of OnCellTextRect tell placing an editor from drawing a text. The caller must
    // have filled m_cell, and the flag is removed again because the cell stays in use.
    m_cell.AddStateFlag(CellState::PlacingEditor);
    platform::fire(OnCellTextRect, this, m_cell.rect, m_cell);
    m_cell.RemoveStateFlag(CellState::PlacingEditor);
    return m_cell.rect;
}

gui::Rect QV_editors_grid::getEditorRect()
{
    return getCellData(Col(), Row(), CellRect(Col(), Row()), nullptr, true) ? editorRectOfCell() : gui::Rect{};
}

void QV_editors_grid::setEditorRect(gui::Rect rect)
{
    // The editor is made one pixel larger than the cell's rectangle on each side, so 10 to 50
    // becomes 9 to 51.
    if (auto *editor = dynamic_cast<CellEditor *>(getEditorForCell(Col(), Row())))
        editor->placeEditor(rect.inflated(1, 1));
}

void QV_editors_grid::updateEditorRect()
{
    if (getActiveEditor())
        setEditorRect(getEditorRect());
}

void QV_editors_grid::fitCurrentRow()
{
    UpdateRowHeight(Row(), getActiveEditor() != nullptr);
    updateScrollRange();
    Invalidate();
}

// Also true when there is nothing to end, including for null. A combo box is checked even outside
// edit mode.
bool QV_editors_grid::CheckFinishEditing(QWidget *control)
{
    const auto *editor = dynamic_cast<CellEditor *>(control);
    if (!editor || !(EditorMode() || editor->isComboBox()))
        return true;
    if (control->isEnabled() && !control->isHidden()) {
        const QPointer<QWidget> alive = control;
        control->hide();
        // An editor refuses by being shown again after hide(). One destroyed on the way counts as
        // finished.
        if (alive && !alive->isHidden())
            return false;
    }
    gui::setActiveControl(this);
    return true;
}

void QV_editors_grid::setValidData(bool valid)
{
    if (gui::ControlHooks *editor = !valid && EditorMode() ? gui::hooksOf(getActiveEditor()) : nullptr) {
        // Acts as if the user had pressed Return, so the pending text is dealt with before the
        // data is declared invalid.
        int key = Qt::Key_Return;
        editor->KeyDown(key, {});
        // The editor only queues its exit, which would come after the changes.
        gui::setActiveControl(this);
    }
    QV_standard_grid::setValidData(valid);
}

void QV_editors_grid::editorLeft(int key, Qt::KeyboardModifiers shift)
{
    // Before the move, while the edited row is still the current one.
    fitCurrentRow();
    // editor_exit() takes no argument, so the key reaches it through this member.
    m_exitKey = key;
    editor_exit();
    // For Up and Down select_next_cell() proposes the current cell, and the actual step to another
    // row is made here, after the edit has closed.
    if (movesVertically(key))
        KeyDown(key, shift);
}

void QV_editors_grid::editor_exit()
{
    HideEditor();
    setContextMenu(PopupMenu());
    Invalidate();
    // The exchange resets the key, so a later exit without one does not move the cell.
    select_next_cell(std::exchange(m_exitKey, 0));
}

bool QV_editors_grid::select_next_cell(int key)
{
    if (key == 0)
        return isVisible();
    if (!isVisible())
        return true;

    {
        // Only the cell where the search ends is reported to OnSelectCell.
        const QScopedValueRollback detached(OnSelectCell, decltype(OnSelectCell)());
        TGridCoord next = movesVertically(key) ? TGridCoord{Col(), Row()} : findNextEditableCell();
        if (m_viewUpdating)
            platform::fire(OnSelectNextCell, this, Col(), Row(), next.col, next.row, key);
        // Selecting runs even when the cell stays the same, so that its checks are made here too.
        if (next == TGridCoord{Col(), Row()})
            SelectCell(next.col, next.row);
        else
            MoveCurrent(next.col, next.row);
    }
    bool allow = true;
    // Reports the final cell after OnSelectCell has been restored. The move is already done, so
    // the answer in allow has no effect.
    platform::fire(OnSelectCell, this, Col(), Row(), allow);
    return true;
}

// Goes right from the current cell, then through the rows below from the first column that is not
// fixed. With 5 columns, one of them fixed, the search from column 4 of row 2 goes on at column 1
// of row 3. Hidden rows and columns are skipped, and if nothing fits the current cell is returned.
TGridCoord QV_editors_grid::findNextEditableCell()
{
    constexpr int hiddenSize = gui::GridAxis::hidden;
    for (int row = Row(), col = Col() + 1; row < RowCount(); ++row, col = FixedCols()) {
        for (; col < ColCount() && RowHeights(row) != hiddenSize; ++col) {
            // SelectCell() is used as a question here, which is why select_next_cell() detaches
            // OnSelectCell during the search.
            if (ColWidths(col) != hiddenSize && SelectCell(col, row) &&
                !(GetCellState(col, row) & (CellState::Fixed | CellState::Unavailable)))
                return {col, row};
        }
    }
    return {Col(), Row()};
}
