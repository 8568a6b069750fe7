// Properties, the view switches and the filling of cells.
#include "controls/grids/qv_standard_grid.h"

#include <QMenu>

// The tables are chosen once, so a later change of the static defaults leaves this grid alone.
// m_defaultFonts is declared before m_fonts and is therefore ready when its data is taken; holding
// it keeps that table alive.
QV_standard_grid::QV_standard_grid(QWidget *parent)
    : BaseGrid(parent)
    , m_fonts(DefaultFontTable ? DefaultFontTable : m_defaultFonts->data())
    , m_textElems(defaultTextElems())
    , m_checks(RowCount())
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    m_colors.OnChange = [this](QV_Colors *) { UpdateFrame(); };
}

TEXT_ELEM *QV_standard_grid::defaultTextElems()
{
    return DefaultTextElemTable ? DefaultTextElemTable : default_text_elem.data();
}

// The cast relies on setPopupMenu() storing a QMenu. The entry is a QPointer, so a deleted menu
// reads as null.
QMenu *QV_standard_grid::PopupMenu() const
{
    return static_cast<QMenu *>(m_popupMenus[DataArea].data());
}

QMenu *QV_standard_grid::PopupMenuHead() const
{
    return static_cast<QMenu *>(m_popupMenus[HeaderArea].data());
}

// Other indexes are ignored. The menu of the data area also becomes the context menu of the base
// grid.
void QV_standard_grid::setPopupMenu(int index, QMenu *menu)
{
    if (index == DataArea || index == HeaderArea)
        m_popupMenus[index] = menu;
    if (index == DataArea)
        setContextMenu(menu);
}

void QV_standard_grid::setShowBorder(bool on)
{
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    UpdateFrame();
}

void QV_standard_grid::UpdateFrame()
{
    update();
    Invalidate();
}

// The flag goes up before the sizes are fitted, because OnCellData is raised only while it is set;
// rows would otherwise be measured without the application's texts.
void QV_standard_grid::UpdateView()
{
    m_viewUpdating = true;
    updateColsRowsSizes(-1);
    Invalidate();
}

// Unlike UpdateView(), this leaves the column and row sizes as they are.
void QV_standard_grid::setValidData(bool valid)
{
    m_viewUpdating = valid;
    if (valid)
        Invalidate();
}

void QV_standard_grid::AllowRepaint()
{
    m_repaintAllowed = true;
    Invalidate();
}

// With the first row blocked, one fixed row and TopRow() at 10, a request for row 10 fills the
// record with row 1. The editor flag is set before the event so that the handler can see it, and
// fonts and colors are resolved after it so that the handler's changes count.
bool QV_standard_grid::getCellData(int col, int row, const gui::Rect &rect, const TGridDrawState *state, bool forEditor)
{
    if (!initCellDrawing(col, AdjustRowNumber(row), rect, state ? *state : getGridDrawState(col, row)))
        return false;
    m_cell.forEditor = forEditor;
    invokeCellDataEvent();
    m_cell.UpdateFontAndColors();
    m_cell.setCanvasFont(m_canvas);
    return true;
}

bool QV_standard_grid::initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state)
{
    m_cell.init(this, col, row, rect, state);
    if (isHighlightedCell(col, row))
        m_cell.AddStateFlag(CellState::Highlighted);
    return true;
}

void QV_standard_grid::invokeCellDataEvent()
{
    // Set ahead of the event, so the handler sees the selected look and can take it off.
    if (m_checksOptions.testFlag(ucDrawSelected) && m_cell.col >= FixedCols() && getChecks(m_cell.row))
        m_cell.AddStateFlag(CellState::Selected);
    if (m_viewUpdating && OnCellData) {
        // The handler may ask for other cells, which refills the record.
        GridCellData cell = m_cell;
        platform::fire(OnCellData, this, cell);
        m_cell = std::move(cell);
    }
    // Applied after the event, so the one-line setting wins over text flags from the handler.
    if (m_oneLineList && m_cell.row >= FixedRows()) {
        m_cell.RemoveTextFlag(DT_WORDBREAK);
        m_cell.AddTextFlag(DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    // A cell from 100 to 180 across and 40 to 60 down gives {0, 0, 80, 20}.
    m_textRect = m_localRect = {0, 0, m_cell.rect.width(), m_cell.rect.height()};
    // For a checkbox, checkEnabled alone decides about Unavailable, whatever the handler put in
    // the state.
    if (m_cell.IsStateFlag(CellState::Checkbox)) {
        m_cell.RemoveStateFlag(CellState::Unavailable | CellState::Editable);
        if (!m_cell.checkEnabled)
            m_cell.AddStateFlag(CellState::Unavailable);
    }
}

bool QV_standard_grid::fillCell(int col, int row)
{
    return getCellData(col, row, {0, 0, ColWidths(col), RowHeights(row)});
}

// Refills the shared record, so a reference from cellData() then shows this cell. A refused cell
// gives 0, the same as one without flags.
std::uint32_t QV_standard_grid::GetCellState(int col, int row)
{
    return fillCell(col, row) ? m_cell.state : 0;
}

QString QV_standard_grid::GetCellText(int col, int row)
{
    return fillCell(col, row) ? m_cell.text : QString();
}

TGridDrawState QV_standard_grid::getGridDrawState(int col, int row) const
{
    if (!isDataCell({col, row}))
        return gdFixed;
    if (col != Col() || row != Row())
        return {};
    return hasFocus() ? gdSelected | gdFocused : TGridDrawState(gdSelected);
}

bool QV_standard_grid::isHighlightedCell(int col, int row) const
{
    return m_highlightCurrentRow && row == Row() && col >= FixedCols();
}

void QV_standard_grid::getCellFromCursor(int &col, int &row) const
{
    const TGridCoord cell = MouseCoord(hitTestPoint());
    col = cell.col;
    row = cell.row;
}

bool QV_standard_grid::event(QEvent *event)
{
    // The cells are the viewport's; what is left to the grid itself is its frame.
    if (event->type() == QEvent::Paint) {
        drawBorder();
        return true;
    }
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        Invalidate();
    return BaseGrid::event(event);
}
