#pragma once

#include "controls/util/accessible.h"
#include "platform/gui/grid/grid_types.h"

class QV_column_grid;

namespace QV {

/// A column grid as a table of its cells, the fixed ones included, by their positions on the screen.
///
/// A cell's child id is row × 1000 + column + 1. Qt's child indices count the same cells without the gaps.
class GridAccessible : public Accessible, public QAccessibleTableInterface {
public:
    explicit GridAccessible(QV_column_grid *grid);

    ChildId get_child_count() const override;
    /// The first name asked for after the current column has changed also names the cell's column.
    QString get_name(ChildId child) const override;
    QAccessible::Role get_role(ChildId child) const override;
    QAccessible::State get_state(ChildId child) const override;
    ChildId get_selection() const override { return get_current_child() + 1; }
    ChildId get_current_child() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    int rowCount() const override;
    int columnCount() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    QString columnDescription(int column) const override { return cellText({column, 0}); }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface *> selectedCells() const override { return {element(get_selection())}; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedRows() const override;
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }

    // A client reads the table; it does not change the selection, and whole columns are never selected.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    class Cell;

    std::unique_ptr<Element> createElement(ChildId id) override;
    bool exists(TGridCoord cell) const;
    QString cellText(TGridCoord cell) const;

    QV_column_grid &m_grid;
    mutable int m_lastCol = 0;
};

} // namespace QV
