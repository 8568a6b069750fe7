// The tree grid with a million rows, against Qt's own tree view and against itself with a thousand.
#include "grid_benchmarks.h"

#include "controls/grids/qv_tree_grid.h"
#include "foundation/trees/smp_node.h"
#include "ratios.h"

#include <QApplication>
#include <QTreeView>

namespace bench {
namespace {

constexpr int Many = 1'000'000;
constexpr int Few = 1'000;
constexpr int ColumnCount = 4;
constexpr QSize WindowSize{950, 400};

/// One collapsed root with its children.
std::unique_ptr<Smp_Node> makeTree(int childCount)
{
    auto root = std::make_unique<Smp_Node>();
    for (int index = 0; index < childCount; ++index)
        root->add_last_child(new Smp_Node);
    return root;
}

QString textOf(int row)
{
    return "Object " + QString::number(row);
}

/// The same tree, computed from row numbers, which is the cheapest that a model can be.
class TreeModel : public QAbstractItemModel {
public:
    QModelIndex index(int row, int column, const QModelIndex &parent) const override
    {
        return createIndex(row, column, quintptr{parent.isValid()});
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        return child.internalId() != 0 ? index(0, 0, {}) : QModelIndex();
    }
    int rowCount(const QModelIndex &parent) const override
    {
        if (!parent.isValid())
            return 1;
        return parent.internalId() == 0 ? Many : 0;
    }
    int columnCount(const QModelIndex &) const override { return ColumnCount; }
    QVariant data(const QModelIndex &cell, int role) const override
    {
        return role == Qt::DisplayRole ? textOf(cell.row()) : QVariant();
    }
};

void show(QWidget &window)
{
    window.resize(WindowSize);
    window.show();
    QApplication::processEvents();
}

void showGrid(QV_tree_grid &grid, Smp_Node *root)
{
    const INIT_GRID setup{.colCount = ColumnCount, .rowCount = 2, .alignCol = 1, .fixedCols = 1, .fixedRows = 1};
    std::array<GRID_COLUMN, ColumnCount> columns;
    columns.fill({.caption = u"Name", .width = 100});
    grid.OnCellData = [](QV_standard_grid *, GridCellData &cell) { cell.text = textOf(cell.row); };
    grid.init_grid(&setup, columns.data(), root);
    show(grid);
}

void expandGrid(benchmark::State &state)
{
    const auto root = makeTree(Many);
    QV_tree_grid grid;
    showGrid(grid, root.get());
    for ([[maybe_unused]] auto run : state) {
        grid.expandWithEvent(root.get(), true);
        grid.ForceRedraw(true);
        QApplication::processEvents();
    }
}

void expandTreeView(benchmark::State &state)
{
    TreeModel model;
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setModel(&model);
    show(view);
    for ([[maybe_unused]] auto run : state) {
        view.expand(model.index(0, 0, {}));
        QApplication::processEvents();
    }
}

void stepThroughGrid(benchmark::State &state, int rowCount)
{
    const auto root = makeTree(rowCount);
    root->set_expanded(true);
    QV_tree_grid grid;
    showGrid(grid, root.get());
    grid.setRow(rowCount / 2);
    for ([[maybe_unused]] auto run : state) {
        for (int step = 0; step < 100; ++step) {
            grid.setRow(grid.Row() + 1);
            QApplication::processEvents();
        }
    }
}

} // namespace

void addGridBenchmarks()
{
    measure({"grid: expand", Many}, expandGrid);
    measure({"QTreeView: expand", Many}, expandTreeView);
    compare({"grid: expand", Many}, {"QTreeView: expand", Many}, 1);

    for (const int rowCount : {Few, Many})
        measure({"grid: 100 steps", rowCount},
                [rowCount](benchmark::State &state) { stepThroughGrid(state, rowCount); });
    compare({"grid: 100 steps", Many}, {"grid: 100 steps", Few}, 2);
}

} // namespace bench
