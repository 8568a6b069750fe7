/*
 * Ties an item pointer to each row and adds header sorting and text hints to the column grid. A
 * subclass fills m_items in countGridRows(), ForceRedraw() sizes the grid by that count, and
 * drawing and selecting then find the row's item in the cell data. A header click goes through
 * sortByHeaderClick() to sort(), which leaves the grid and column in static members for the static
 * comparison function, and ends in ForceRedraw(). The hint window and default fonts are shared by
 * all grids and live from the first one's constructor to the last one's destructor.
 */
#include "controls/grids/qv_common_grid.h"

#include "controls/grids/qv_hint_window.h"

#include <QScopedValueRollback>

QV_common_grid::QV_common_grid(QWidget *parent)
    : QV_column_grid(parent)
{
    if (m_ref_count++ == 0)
        initialize_static_variables();
}

QV_common_grid::~QV_common_grid()
{
    // sort_col_proc() reads this pointer and must not reach a destroyed grid.
    if (m_sort_grid == this)
        m_sort_grid = nullptr;
    // The window may still show a text of this grid, and other grids may go on using it. It has to
    // come before the count drops, since the last grid deletes the window.
    m_hint->ReleaseHint();
    if (--m_ref_count == 0)
        deinitialize_static_variables();
}

void QV_common_grid::initialize_static_variables()
{
    // Every grid holds the fonts, so they last as long as the pointer is set.
    DefFonts = sharedDefaultFonts()->data();
    m_hint = new QV_HintWindow;
}

void QV_common_grid::deinitialize_static_variables()
{
    DefFonts = nullptr;
    delete std::exchange(m_hint, nullptr);
}

void QV_common_grid::ForceRedraw(bool updateView)
{
    // A caller that had denied repainting keeps it denied after the call.
    const bool couldRepaint = CanRepaint();
    DenyRepaint();
    DontUpdateView();
    const int count = countGridRows();
    {
        const QScopedValueRollback quiet(m_notificationsSuppressed, true);
        const QScopedValueRollback unpainted(m_paintSuppressed, true);
        // At least one row stays below the fixed ones: with one fixed row and a count of 1 the
        // grid gets 2 rows. getItem() answers null for a row past m_items, so code that reads the
        // cell data must expect null.
        setRowCount(std::max(count, FixedRows() + 1));
    }
    // With updateView false the view stays held, and the caller has to call UpdateView() itself.
    if (updateView)
        UpdateView();
    if (couldRepaint)
        AllowRepaint();
}

bool QV_common_grid::initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state)
{
    if (!QV_column_grid::initCellDrawing(col, row, rect, state))
        return false;
    m_cell.data = getItem(row);
    return true;
}

bool QV_common_grid::initCellSelecting(int col, int row)
{
    if (!QV_column_grid::initCellSelecting(col, row))
        return false;
    m_selectCell.data = getItem(row);
    return true;
}

void QV_common_grid::sort(int colId)
{
    // The sort column is kept as a position while callers pass an id, so the id is translated
    // before the comparison.
    const int position = get_col_nr(colId);
    if (position == SortColNumber())
        setSortColType(SortColType() == sctDown ? sctUp : sctDown);
    else
        setSortColNumber(position);
    sort();
}

// An override has to call this before it sorts. The two values stay set afterwards and are common
// to all grids, so sorts of two grids must not overlap.
void QV_common_grid::sort()
{
    m_sort_grid = this;
    m_sort_col_id = getSortColId();
}

int QV_common_grid::sort_col_proc(void *const *item1, void *const *item2)
{
    QV_common_grid *grid = m_sort_grid;
    if (!grid || !grid->OnSortCol)
        return 0;
    const int order = platform::guarded([&] { return grid->OnSortCol(grid, m_sort_col_id, *item1, *item2); });
    // The handler's order stands for sctDown and is reversed for sctUp: an answer of 7 becomes 1,
    // then -1. Clamping first also keeps the negation from overflowing.
    return std::clamp(order, -1, 1) * (grid->SortColType() == sctUp ? -1 : 1);
}

void QV_common_grid::MouseDown(const QMouseEvent &event)
{
    // Handlers run by the base class may destroy the grid.
    const QPointer<QV_common_grid> alive = this;
    m_hint->ReleaseHint();
    QV_column_grid::MouseDown(event);
    if (alive && OnSortCol && event.button() == Qt::LeftButton && !getIsMenuButtonDown())
        sortByHeaderClick(event.position().toPoint());
}

void QV_common_grid::sortByHeaderClick(QPoint point)
{
    constexpr int borderReach = 4;
    const TGridCoord cell = MouseCoord(point);
    if (!cell.isValid() || cell.row >= FixedRows() || GridState() == gsColSizing)
        return;
    const gui::Rect rect = CellRect(cell.col, cell.row);
    // Near a border the click belongs to column sizing. In a column from 100 to 200, x = 104 and x
    // = 196 do not sort, while 105 does.
    if (hasOption(goColSizing) && std::min(point.x() - rect.left, rect.right - point.x()) <= borderReach)
        return;
    const int id = get_col_id(cell.col);
    if (OnCanSortCol && !OnCanSortCol(this, id))
        return;
    DenyRepaint();
    sort(id);
    // Must precede ForceRedraw(), which restores the state it finds and would otherwise leave
    // repainting denied.
    AllowRepaint();
    ForceRedraw(true);
}

void QV_common_grid::MouseMove(const QMouseEvent &event)
{
    if (event.buttons() != Qt::NoButton || !showHint(MouseCoord(event.position().toPoint())))
        m_hint->ReleaseHint();
    QV_column_grid::MouseMove(event);
}

bool QV_common_grid::showHint(TGridCoord cell)
{
    if (!isDataCell(cell) || cell.col == 0)
        return false;
    const QV_column *column = usesColumns() ? Columns().item(get_col_id(cell.col)) : nullptr;
    // In a one-line list any column may show a hint unless an editor is open; otherwise only
    // columns with Hint set do.
    const bool allColumnsQualify = OneLineList() && !getActiveEditor();
    // getCellData() comes last as it fills m_cell, the text rectangles and the canvas font, all of
    // which are used below.
    if (!(allColumnsQualify || (column && column->Hint)) ||
        !getCellData(cell.col, cell.row, CellRect(cell.col, cell.row)))
        return false;

    const QString text = shownText(m_cell.text);
    const QV_FONT &font = getQvFont(m_cell.textElem.font);
    const int width = calcCellWidth(m_canvas, font, text, false, false, DT_SINGLELINE | DT_NOPREFIX);
    // The margin is a fifth of the height: for a text rectangle 100 wide and 20 high, a text of 96
    // or more gets a hint.
    if (text.isEmpty() || width < m_textRect.width() - m_textRect.height() / 5)
        return false;

    const QPoint corner = viewport()->mapToGlobal(QPoint(m_cell.rect.left, m_cell.rect.top));
    const int left = corner.x() + m_textRect.left - 1;
    m_hint->setFont(m_canvas.font);
    m_hint->ActivateHint(viewport(),
                         {left, corner.y() + m_textRect.top - 1, left + width + 7, corner.y() + m_localRect.bottom - 3},
                         text);
    return true;
}

bool QV_common_grid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        m_hint->pointerLeft();
    else if (event->type() == QEvent::Hide)
        m_hint->ReleaseHint();
    return QV_column_grid::viewportEvent(event);
}

void QV_common_grid::focusOutEvent(QFocusEvent *event)
{
    m_hint->ReleaseHint();
    QV_column_grid::focusOutEvent(event);
}

void QV_common_grid::TopLeftChanged()
{
    // Scrolling moves the cell away from under its hint.
    m_hint->ReleaseHint();
    QV_column_grid::TopLeftChanged();
}
