/*
 * Presents a grid to screen readers in two ways: as numbered children with a name, role and state,
 * and as a table through Qt's interfaces. Both rest on childOf() and cellOf(), which turn a cell
 * into an id and back. Cell objects keep just their position and ask the grid for the rest when
 * called, so an id or object may outlast its cell; exists() is the test for that.
 */
#include "controls/grids/grid_accessible.h"

#include "controls/grids/qv_column_grid.h"
#include "platform/core/text.h"

#include <limits>

namespace QV {
namespace {

// A fixed stride, so ids do not shift when the number of columns changes. A column 1000 in row 0
// would get id 1001, the same as column 0 in row 1, which is why columnCount() stops at this
// number.
constexpr int idsPerRow = 1000;

Accessible::ChildId childOf(TGridCoord cell)
{
    // Ids start at 1 because 0 stands for the grid itself. Row 2, column 3 gives 2004.
    return Accessible::ChildId{cell.row} * idsPerRow + cell.col + 1;
}

TGridCoord cellOf(Accessible::ChildId child)
{
    // Undoes childOf(): 2004 gives 2003, so column 3 and row 2. The grid's own id 0 gives column
    // -1, which is no cell.
    return {static_cast<int>((child - 1) % idsPerRow), static_cast<int>((child - 1) / idsPerRow)};
}

} // namespace

class GridAccessible::Cell : public Element, public QAccessibleTableCellInterface {
public:
    Cell(GridAccessible &table, ChildId child)
        : Element(table, child)
        , m_table(table)
        , m_cell(cellOf(child))
    {
    }

    // Becomes false when the grid has shrunk past this position.
    bool isValid() const override { return m_table.exists(m_cell); }

    QRect rect() const override
    {
        const QRect cell = m_table.m_grid.CellRect(m_cell.col, m_cell.row).toQRect();
        // The grid answers in viewport coordinates, and a screen reader needs those of the screen.
        // An empty rectangle is not moved, as that would give a place to a cell that has none.
        return cell.isEmpty() ? QRect() : cell.translated(m_table.m_grid.viewport()->mapToGlobal(QPoint()));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the table interface is a second base with its own address, and a void
        // pointer can no longer be adjusted by the caller.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        // The top row serves as the header if the grid has fixed rows. cellAt() gives null for a
        // column that is gone, and the list is then empty.
        QAccessibleInterface *header = m_table.m_grid.FixedRows() > 0 ? m_table.cellAt(0, m_cell.col) : nullptr;
        return header ? QList{header} : QList<QAccessibleInterface *>();
    }

    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    QAccessibleInterface *table() const override { return &m_table; }
    bool isSelected() const override { return id() == m_table.get_selection(); }
    int columnIndex() const override { return m_cell.col; }
    int rowIndex() const override { return m_cell.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }

private:
    GridAccessible &m_table;
    TGridCoord m_cell;
};

GridAccessible::GridAccessible(QV_column_grid *grid)
    : Accessible(grid)
    , m_grid(*grid)
{
}

Accessible::ChildId GridAccessible::get_child_count() const
{
    return ChildId{m_grid.RowCount()} * idsPerRow + m_grid.ColCount();
}

QString GridAccessible::get_name(ChildId child) const
{
    if (child == 0)
        return m_grid.Id();
    const TGridCoord cell = cellOf(child);
    // With whole rows selected, any cell of a row is named by the texts of the entire row.
    if (m_grid.hasOption(goRowSelect)) {
        QString name;
        for (int col = 0; col < m_grid.ColCount(); ++col)
            name += "\n- " + cellText({col, cell.row});
        return name;
    }
    // The column's label is spoken only when the grid's current column has changed since the last
    // name. Asking has a side effect: a first call may give the label and the text, and a second
    // one the text alone.
    const bool columnChanged = std::exchange(m_lastCol, m_grid.Col()) != m_grid.Col();
    const QString label = columnChanged ? columnDescription(cell.col) : QString();
    return platform::trim(label).isEmpty() ? cellText(cell) : "Kolumna:" + label + ":" + cellText(cell);
}

QAccessible::Role GridAccessible::get_role(ChildId child) const
{
    if (child == 0)
        return QAccessible::Table;
    return m_grid.hasOption(goRowSelect) ? QAccessible::Row : QAccessible::Cell;
}

QAccessible::State GridAccessible::get_state(ChildId child) const
{
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    state.focused = child == get_selection() && m_grid.hasFocus();
    return state;
}

Accessible::ChildId GridAccessible::get_current_child() const
{
    return childOf({m_grid.Col(), m_grid.Row()}) - 1;
}

int GridAccessible::childCount() const
{
    // Counts real cells, without the gaps between ids. The product is made in 64 bits and then
    // capped: 3000000 rows of 1000 columns exceed an int.
    return static_cast<int>(std::min<qint64>(qint64{rowCount()} * columnCount(), std::numeric_limits<int>::max()));
}

QAccessibleInterface *GridAccessible::child(int index) const
{
    // Indexes run along the rows without gaps, unlike ids. With 4 columns, index 6 is row 1,
    // column 2, whose id is 1003.
    return cellAt(index / columnCount(), index % columnCount());
}

int GridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const TGridCoord cell = cellOf(idOf(child));
    // The reverse of child(): id 1003 with 4 columns gives 1 * 4 + 2 = 6. A cell that no longer
    // exists gives -1.
    return exists(cell) ? static_cast<int>(qint64{cell.row} * columnCount() + cell.col) : -1;
}

QAccessibleInterface *GridAccessible::childAt(int x, int y) const
{
    const TGridCoord cell = m_grid.MouseCoord(m_grid.viewport()->mapFromGlobal(QPoint(x, y)));
    return cellAt(cell.row, cell.col);
}

void *GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                               : Accessible::interface_cast(type);
}

int GridAccessible::rowCount() const
{
    return m_grid.RowCount();
}

int GridAccessible::columnCount() const
{
    return std::min(m_grid.ColCount(), idsPerRow);
}

QAccessibleInterface *GridAccessible::cellAt(int row, int column) const
{
    // The check comes first, so callers may pass positions outside the grid and get null.
    return exists({column, row}) ? element(childOf({column, row})) : nullptr;
}

QList<int> GridAccessible::selectedRows() const
{
    return m_grid.hasOption(goRowSelect) ? QList{m_grid.Row()} : QList<int>();
}

std::unique_ptr<Accessible::Element> GridAccessible::createElement(ChildId id)
{
    return std::make_unique<Cell>(*this, id);
}

bool GridAccessible::exists(TGridCoord cell) const
{
    return cell.isValid() && cell.col < columnCount() && cell.row < rowCount();
}

QString GridAccessible::cellText(TGridCoord cell) const
{
    // An id may come from before the grid shrank; its cell then reads as an empty text and the
    // grid is not asked.
    return exists(cell) ? platform::guarded([&] { return shownText(m_grid.GetCellText(cell.col, cell.row)); })
                        : QString();
}

} // namespace QV
