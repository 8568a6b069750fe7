// The mouse and the keyboard.
#include "controls/grids/qv_standard_grid.h"
#include "controls/util/desktop.h"
#include "platform/core/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QUrl>

// Turns presses, the wheel and keys into moves of the current cell, check changes and grid events,
// and hands much of the input on to BaseGrid. The code notes the source of a move in
// m_selectCell.cause before BaseGrid acts and puts it back to Program afterwards, so that select
// handlers can tell a mouse move from one made by code. MouseDown(), DblClick() and MouseUp()
// share m_inDblClick: a double click on a data row sets it, the next press uses it up, and a
// release does nothing while it stands. Handlers may delete the grid, so a QPointer is tested
// before members are touched again.
void QV_standard_grid::MouseDown(const QMouseEvent &event)
{
    const QPointer<QV_standard_grid> alive = this;
    // Taken before the handlers and BaseGrid can move the row, so it holds the row that was
    // current when the button went down.
    m_lastCurrentRow = Row();
    platform::fire(OnBeforeMouseDown, this, event);

    const QPoint point = event.position().toPoint();
    const TGridCoord cell = MouseCoord(point);
    if (event.button() == Qt::RightButton) {
        if (isDataCell(cell) && cell != TGridCoord{Col(), Row()})
            MoveCurrent(cell.col, cell.row);
        setContextMenu(cell.row < FixedRows() ? PopupMenuHead() : PopupMenu());
    }
    // While the flag is set, the press clears it and leaves m_mouseDownRow at the row of the
    // earlier press.
    if (!std::exchange(m_inDblClick, false))
        m_mouseDownRow = cell.row;

    // A press on a column border begins a resize, so it must not also count as a click on a
    // checkbox, a link or a heading.
    const bool sizing = Sizing(point);
    if (!sizing && OnCheckboxClick)
        invokeOnCheckboxClickEvent(cell.col, cell.row, mouseButtonToGridCheckboxButton(event.button()));
    else if (!sizing && OnLinkClick)
        invokeOnLinkClickEvent(cell.col, cell.row);
    if (!alive)
        return;

    m_selectCell.cause = GridSelectCell::Mouse;
    // A press on the cell that is already current is no move, so the select events are fired by
    // hand here, and the answer of the handlers is not used.
    if (m_alwaysSelectCell && cell == TGridCoord{Col(), Row()})
        invokeOnSelectCellEvents(cell.col, cell.row);
    BaseGrid::MouseDown(event);
    if (!alive)
        return;
    m_selectCell.cause = GridSelectCell::Program;

    if (event.button() == Qt::LeftButton && !sizing && cell.isValid() && cell.row < FixedRows() && m_viewUpdating)
        platform::fire(OnClickHead, this, cell.col, cell.row);
}

// Clears the record of a press for a caller that deals with it alone and does not pass it to
// MouseDown(); -1 stands for no row.
void QV_standard_grid::forgetPress()
{
    m_inDblClick = false;
    m_mouseDownRow = -1;
}

void QV_standard_grid::MouseUp(const QMouseEvent &event)
{
    if (m_inDblClick)
        return;
    const QPointer<QV_standard_grid> alive = this;
    platform::fire(OnBeforeMouseUp, this, event);
    BaseGrid::MouseUp(event);
    // The order matters: checkByClick() uses the grid, so it may run only after the test that the
    // grid still exists. When it returns false, OnAfterMouseUp is not fired.
    if (!alive || (m_useChecks && FixedCols() >= 1 && !checkByClick(event)))
        return;
    platform::fire(OnAfterMouseUp, this, event);
}

void QV_standard_grid::DblClick()
{
    const TGridCoord cell = MouseCoord(hitTestPoint());
    if (!cell.isValid())
        return;
    if (cell.row >= FixedRows()) {
        // Set before the call, so that code reached from BaseGrid::DblClick() already sees it.
        m_inDblClick = true;
        BaseGrid::DblClick();
    } else if (m_viewUpdating) {
        dblClickHead(cell);
    }
}

// A double click within 3 pixels of a border fits a column to its contents, and elsewhere in the
// heading it fires the event. In a left-to-right grid with a heading from 100 to 180, x = 178
// gives toEnd = 2 and fits this column, while x = 102 gives toStart = 2 and fits the one before
// it.
void QV_standard_grid::dblClickHead(TGridCoord cell)
{
    constexpr int borderReach = 3;
    const gui::Rect rect = CellRect(cell.col, cell.row);
    const int x = hitTestPoint().x();
    // The border with the next column is on the left in a right-to-left layout.
    const int toEnd = isRightToLeft() ? x - rect.left : rect.right - x;
    const int toStart = isRightToLeft() ? rect.right - x : x - rect.left;
    if (m_dblClickAdjustColumnSize && toEnd <= borderReach)
        adjustColumnSize(cell.col, 0);
    else if (m_dblClickAdjustColumnSize && toStart <= borderReach)
        adjustColumnSize(cell.col - 1, 0);
    else if (!Sizing(hitTestPoint()))
        platform::fire(OnDblClickHead, this, cell.col, cell.row);
}

void QV_standard_grid::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // No vertical part means a sideways scroll, which is left to BaseGrid.
    if (delta == 0) {
        BaseGrid::wheelEvent(event);
        return;
    }
    event->accept();
    // The division drops the remainder: with 120 units to a notch, 240 gives 2 and 60 gives 0.
    const int notches = delta / QWheelEvent::DefaultDeltasPerStep;
    if (useWinScrolling) {
        setTopRow(TopRow() - notches);
        return;
    }
    const int partOfNotch = delta > 0 ? 1 : -1;
    m_selectCell.cause = GridSelectCell::Wheel;
    // A wheel that reports less than a notch still moves one row: 60 moves up by one, -240 moves
    // down by two. setRow() keeps the result within the data rows.
    setRow(Row() - (notches != 0 ? notches : partOfNotch));
    m_selectCell.cause = GridSelectCell::Program;
}

void QV_standard_grid::KeyDown(int &key, gui::ShiftState shift)
{
    const QPointer<QV_standard_grid> alive = this;
    // AltGr arrives as Ctrl and Alt together on Windows, so a character typed with it is not taken
    // for a command.
    const bool control = shift.testFlag(Qt::ControlModifier) && !shift.testFlag(Qt::AltModifier);
    // Comes before BaseGrid and sets the key to 0 when it has moved, or the cell would move twice.
    if (m_arrowsChangeRow)
        handleArrowsChangeRow(key);
    if (m_useChecks && control && key == Qt::Key_A) {
        DontUpdateView();
        CheckAll();
        UpdateView();
    }
    // Row() is still the row being left, because BaseGrid moves afterwards: Shift+Down on row 3
    // changes the check of row 3 and then goes on to row 4.
    if (m_useChecks && shift.testFlag(Qt::ShiftModifier) && (key == Qt::Key_Up || key == Qt::Key_Down))
        SetCheckAdd(Row());
    if (control && key == Qt::Key_C)
        CopyActiveCellToClipboard();

    m_selectCell.cause = GridSelectCell::Keyboard;
    BaseGrid::KeyDown(key, shift);
    if (alive)
        m_selectCell.cause = GridSelectCell::Program;
}

void QV_standard_grid::handleArrowsChangeRow(int &key)
{
    wrapAround(key, FixedCols(), ColCount() - 1);
}

// With columns 1 to 4, Right in column 4 of row 3 goes to column 1 of row 4, and Left goes back
// the same way. On the last row, or on the first data row for Left, the key is left unchanged for
// BaseGrid.
void QV_standard_grid::wrapAround(int &key, int firstCol, int lastCol)
{
    if (key == Qt::Key_Right && Col() == lastCol && Row() < RowCount() - 1) {
        key = 0;
        MoveCurrent(firstCol, Row() + 1);
    } else if (key == Qt::Key_Left && Col() == firstCol && Row() > FixedRows()) {
        key = 0;
        MoveCurrent(lastCol, Row() - 1);
    }
}

void QV_standard_grid::KeyPress(char16_t &character)
{
    const QPointer<QV_standard_grid> alive = this;
    if (character == u'\r' && OnLinkClick)
        invokeOnLinkClickEvent(Col(), Row());
    else if (character == u' ' && OnCheckboxClick)
        invokeOnCheckboxClickEvent(Col(), Row(), GridCheckboxButton::Space);
    if (alive)
        BaseGrid::KeyPress(character);
}

GridCheckboxButton QV_standard_grid::mouseButtonToGridCheckboxButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return GridCheckboxButton::Left;
    case Qt::RightButton:
        return GridCheckboxButton::Right;
    case Qt::MiddleButton:
        return GridCheckboxButton::Middle;
    default:
        return GridCheckboxButton::None;
    }
}

void QV_standard_grid::invokeOnCheckboxClickEvent(int col, int row, GridCheckboxButton button)
{
    // The checkEnabled test reads the shared m_cell, so it has to stay behind GetCellState() for
    // the same cell.
    if (col == -1 || row == -1 || !(GetCellState(col, row) & CellState::Checkbox) || !m_cell.checkEnabled)
        return;
    // A copy, because the handler will redraw the grid.
    GridCellData cell = m_cell;
    cell.checkButton = button;
    InvalidateCell(col, row);
    platform::fire(OnCheckboxClick, this, cell);
}

void QV_standard_grid::invokeOnLinkClickEvent(int col, int row)
{
    if (col == -1 || row == -1 || !fillCell(col, row))
        return;
    GridCellData cell = m_cell;
    if (cell.IsStateFlag(CellState::Link)) {
        platform::fire(OnLinkClick, this, cell, cell.text);
    } else if (cell.IsStateFlag(CellState::Email)) {
        // Encoded, so that the text cannot add a body or an attachment to the mail.
        const QString address = platform::trim(shownText(cell.text)).toString();
        // A question mark becomes %3F and an ampersand %26, while the @ is exempted by the second
        // argument.
        shell_execute_open("mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")));
    }
}

void QV_standard_grid::CopyCellToClipboard(int col, int row)
{
    QGuiApplication::clipboard()->setText(shownText(GetCellText(col, row)));
}

void QV_standard_grid::InvokeCustomEditor(const GridCellData &cell)
{
    m_editorCell = {cell.row, cell.col, cell.colId, cell.text, cell.data};
    platform::post(this, [this] {
        // The handler gets a local copy, so asking for another editor from within it does not
        // change the request it is working on.
        GridEditorCell request = m_editorCell;
        platform::fire(OnCustomEditor, this, request);
    });
}
