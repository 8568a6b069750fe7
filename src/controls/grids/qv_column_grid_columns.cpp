// Widths, order, and hidden and fixed columns.
#include "controls/grids/qv_column_grid.h"

#include <QScopedValueRollback>

/// Switches the view off, which ends an edit, and afterwards back to what it was without recomputing any size.
class QV_column_grid::ViewPause {
public:
    // Pauses may be nested: an inner one finds the view off and leaves it off, so the outermost
    // alone switches it back on.
    explicit ViewPause(QV_column_grid &grid)
        : m_grid(grid)
        , m_wasUpdating(grid.isViewUpdating())
    {
        grid.setValidData(false);
    }
    ~ViewPause() { m_grid.QV_standard_grid::setValidData(m_wasUpdating); }
    Q_DISABLE_COPY_MOVE(ViewPause)

private:
    QV_column_grid &m_grid;
    bool m_wasUpdating;
};

void QV_column_grid::setColCount(int count)
{
    BaseGrid::setColCount(count);
    resetColumnOrder();
}

void QV_column_grid::SizeChanged(int oldColCount, int oldRowCount)
{
    // The count can also change without setColCount(). Rebuilding only on a difference keeps the
    // user's order when just rows change, and the base then works with an order that fits.
    if (ColCount() != m_order.count())
        resetColumnOrder();
    QV_editors_grid::SizeChanged(oldColCount, oldRowCount);
}

void QV_column_grid::resetColumnOrder()
{
    // Ids equal positions again, which lets the widths be read by id.
    m_order = ColumnOrder(ColCount());
    m_widths.resize(ColCount());
    for (int id = 0; id < ColCount(); ++id)
        m_widths[id] = ColWidths(id);
}

void QV_column_grid::setColumnOrder(ColumnOrder order)
{
    // The accessors turn ids into positions through m_order, so everything is read before the
    // order changes and written back after it: the editor of an id moving from position 2 to 0 is
    // read at 2 and set at 0.
    const int sortId = getSortColId();
    std::vector<QWidget *> editors(ColCount());
    for (int id = 0; id < ColCount(); ++id)
        editors[id] = getColEditors(id);
    m_order = std::move(order);
    for (int id = 0; id < ColCount(); ++id)
        setColEditors(id, editors[id]);
    setSortColId(sortId);
}

void QV_column_grid::setFixedCols(int count)
{
    m_fixedCols = std::max(count, 0);
    // Hidden columns after the fixed ones are fixed too: with a count of 1 and positions 1 and 2
    // hidden, the base fixes 3, while FixedCols() stays 1. If no shown column follows, the base
    // keeps its former count.
    int position = m_fixedCols;
    while (m_usesColumns && position < ColCount() && !isShownAt(position))
        ++position;
    if (position < ColCount())
        BaseGrid::setFixedCols(position);
}

bool QV_column_grid::getAlignColFixed() const
{
    const int position = get_col_nr(m_setup.alignCol);
    return m_usesColumns && BaseGrid::FixedCols() == position + 1 && GetLastVisibleCol(-1) != position;
}

void QV_column_grid::setAlignColFixed(bool fixed)
{
    if (!m_usesColumns)
        return;
    const int count = get_col_nr(m_setup.alignCol) + 1;
    // A single align column is needed, and a column must remain to scroll; otherwise the set-up
    // count applies.
    BaseGrid::setFixedCols(fixed && count > 0 && count < ColCount() ? count : m_setup.fixedCols);
}

void QV_column_grid::restoreAlignCol()
{
    if (const QV_column *column = m_columns.item(m_setup.alignCol))
        setAlignColMinWidth(column->Width);
    setAlignColId(m_setup.alignCol);
}

void QV_column_grid::setColWidths(int position, int width)
{
    const int id = get_col_id(position);
    if (!m_order.holds(id) || m_widths[id] == width)
        return;
    set_width(id, width);
    // Changes made while the view is off are not stored one by one.
    if (m_viewUpdating)
        WriteColumnsToConfig();
}

void QV_column_grid::set_width(int id, int width)
{
    if (!m_order.holds(id))
        return;
    const ViewPause pause(*this);
    m_widths[id] = width;
    // The align column's width comes from the spare width, so the given one becomes its minimum.
    if (id == getAlignColId())
        setAlignColMinWidth(width);
    else
        BaseGrid::setColWidths(get_col_nr(id), width);
}

void QV_column_grid::setColHidden(int id, bool hidden)
{
    if (!m_order.holds(id))
        return;
    {
        const ViewPause pause(*this);
        const int position = get_col_nr(id);
        // A hidden column has no width to save, and reading it would overwrite the one to restore.
        if (isShownAt(position))
            m_widths[id] = ColWidths(position);
        BaseGrid::setColWidths(position, hidden ? gui::GridAxis::hidden : std::max(m_widths[id], 0));
        setFixedCols(m_fixedCols);
    }
    // Naming the base skips this class's override, which would store the layout.
    QV_editors_grid::ColWidthsChanged();
}

void QV_column_grid::ColDisable(int id, bool hide)
{
    setColHidden(id, hide);
    if (QV_column *column = m_columns.item(id))
        column->Disable(hide);
}

void QV_column_grid::ExchangeColumns(int positionA, int positionB, bool swapWidths)
{
    // Ids and positions cover the same range, so holds() checks positions as well.
    if (!m_order.holds(positionA) || !m_order.holds(positionB))
        return;
    const int alignId = getAlignColId();
    const bool alignFixed = getAlignColFixed();
    {
        const ViewPause pause(*this);
        setAlignColId(INIT_GRID::NoAlignCol);
        ColumnOrder order = m_order;
        order.exchange(positionA, positionB);
        setColumnOrder(std::move(order));
        // The exchange moves ids, not widths: with 50 at A and 80 at B, the widths are swapped
        // here to follow their columns. The align column falls back to its minimum.
        if (swapWidths) {
            const int widthA = ColWidths(positionA);
            BaseGrid::setColWidths(positionA, ColWidths(positionB));
            BaseGrid::setColWidths(positionB, widthA);
            BaseGrid::setColWidths(get_col_nr(alignId), AlignColMinWidth());
        }
    }
    // Resets the base's count, so a fixed align column has to be restored after it.
    setFixedCols(m_fixedCols);
    setAlignColId(alignId);
    if (alignFixed)
        setAlignColFixed(true);
}

void QV_column_grid::ColumnMoved(int from, int to)
{
    {
        // The widths have moved already, and match the ids only after the last exchange.
        const ViewPause pause(*this);
        // Rotates by exchanges: for a move from 1 to 3, ids 0 1 2 3 become 0 3 2 1, then 0 2 3 1.
        for (int position = to; position != from; position += to > from ? -1 : 1)
            ExchangeColumns(from, position, false);
    }
    QV_editors_grid::ColumnMoved(from, to);
}

void QV_column_grid::set_to_default()
{
    {
        const ViewPause pause(*this);
        setAlignColId(INIT_GRID::NoAlignCol);
        setColumnOrder(ColumnOrder(ColCount()));
        for (int id = 0; id < std::min(ColCount(), m_columns.count()); ++id) {
            // set_width() shows a hidden column, so Hidden is applied after it.
            set_width(id, m_columns.item(id)->Width);
            setColHidden(id, m_columns.item(id)->Hidden);
        }
    }
    restoreAlignCol();
    setFixedCols(m_fixedCols);
}

void QV_column_grid::AdjustAllColSizes(int maxRows)
{
    for (int position = m_fixedCols; position < ColCount(); ++position) {
        // Setting a width would show a hidden column, and the align column takes what is left in
        // the call below.
        if (ColWidths(position) >= 1 && position != QV_standard_grid::AlignColNumber())
            setColWidths(position, getCellsMaxWidth(position, maxRows));
    }
    updateColsRowsSizes(-1);
}

void QV_column_grid::ColWidthsChanged()
{
    QV_editors_grid::ColWidthsChanged();
    if (!m_viewUpdating)
        return;

    bool widened = false;
    for (int position = 0; position < m_order.count(); ++position) {
        // m_widths keeps the last width of a hidden column.
        if (!isShownAt(position))
            continue;
        if (ColWidths(position) < minColumnWidth) {
            // With the view on, the align column would be narrowed and widened without end.
            const QScopedValueRollback viewOff(m_viewUpdating, false);
            BaseGrid::setColWidths(position, minColumnWidth);
            widened = true;
        }
        m_widths[get_col_id(position)] = ColWidths(position);
    }
    if (widened)
        updateColsRowsSizes(-1);
    WriteColumnsToConfig();
}

bool QV_column_grid::sharesSpareWidth(int position) const
{
    const QV_column *column = m_columns.item(get_col_id(position));
    return column && column->Align && isShownAt(position);
}

void QV_column_grid::recalcAlignColSize(int clientWidth)
{
    if (getAlignColId() != INIT_GRID::SharedAlignCols) {
        QV_editors_grid::recalcAlignColSize(clientWidth);
        return;
    }
    std::vector<int> sharing;
    int spare = (clientWidth == -1 ? ClientWidth() : clientWidth) - GridLineWidth() * ColCount();
    for (int position = 0; position < ColCount(); ++position) {
        if (sharesSpareWidth(position))
            sharing.push_back(position);
        else
            spare -= ColWidths(position);
    }
    if (sharing.empty())
        return;
    // A spare width of 200 for three columns gives 66, 66 and 68, the last taking the remainder.
    // With a minimum of 80 all three get 80 and exceed it.
    const int share = std::max(spare / static_cast<int>(sharing.size()), AlignColMinWidth());
    for (const int position : sharing) {
        BaseGrid::setColWidths(position, position == sharing.back() ? std::max(spare, AlignColMinWidth()) : share);
        spare -= share;
    }
}
