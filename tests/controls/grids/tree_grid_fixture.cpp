/*
 * Builds the window, tree grid and nodes that the grid tests share, and turns cell positions into
 * mouse and wheel events. The constructor fills the grid before the window is shown and gives it
 * the focus last, so tests can send keys at once. Cell texts are produced on demand from the
 * nodes, so changing a node's field is enough to change what the grid reads next.
 */
#include "controls/grids/tree_grid_fixture.h"

#include "controls/grids/grid_iterator.h"

#include <QCoreApplication>

TreeGridTest::TreeGridTest()
{
    window.resize(500, 200);
    grid.setGeometry(window.rect());
    setUpGrid(grid);
    test::showActive(window);
    gui::setActiveControl(&grid);
    test::settle();
}

void TreeGridTest::setUpGrid(QV_tree_grid &target)
{
    static constexpr std::array<GRID_COLUMN, 5> columns{{
        {nullptr, u"", nullptr, 24},
        {"No", u"No", nullptr, 40},
        {"Name", u"Name", nullptr, 80},
        {"Kind", u"Kind\nof node", nullptr, 60},
        {"Note", u"Note", nullptr, 90},
    }};
    const INIT_GRID setup{
        .colCount = 5, .rowCount = 2, .alignCol = Name, .fixedCols = 1, .fixedRows = 1, .id = "Test", .treeCol = Name};
    // The handler captures this, so a grid set up here must not ask for cells after the fixture is
    // gone.
    target.OnCellData = [this](QV_standard_grid *, GridCellData &cell) {
        ++cellsFilled;
        // The list is indexed by column id and has to keep the order of Column. Header cells have
        // no node and keep their captions; a data row without a node gets the empty text.
        if (const NamedNode *node = NamedNode::of(cell.data))
            cell.text = QStringList{{}, QString::number(cell.row), node->name, "node", node->note}[cell.colId];
        else if (cell.row > 0)
            cell.SetEmptyText("No data");
        if (adjustCell)
            adjustCell(cell);
    };
    target.init_grid(&setup, columns.data(), b);
}

NamedNode *TreeGridTest::add(Smp_Node *parent, const QString &name)
{
    return static_cast<NamedNode *>(parent->add_last_child(new NamedNode(name)));
}

void TreeGridTest::attachEditors()
{
    const auto attach = [this](int colId, QString NamedNode::*field) {
        auto *edit = new QV_line_edit(&window);
        // The target is the node current at exit time, so the grid must leave the editor before it
        // changes rows.
        edit->OnExit = [=, this](QWidget *, bool &) { NamedNode::of(grid.get_current_node())->*field = edit->text(); };
        grid.setColEditors(colId, edit);
        return edit;
    };
    nameEdit = attach(Name, &NamedNode::name);
    noteEdit = attach(Note, &NamedNode::note);
}

QStringList TreeGridTest::rowNames() const
{
    QStringList names;
    for (int row = 1; row < grid.RowCount(); ++row)
        names << (grid.getItem(row) ? NamedNode::of(grid.getItem(row))->name : "-");
    return names;
}

std::vector<int> TreeGridTest::checkedRows() const
{
    std::vector<int> rows;
    GridIterator iterator(&grid);
    // GridIterator falls back to the current row when nothing is checked. Testing IsChecked keeps
    // that row out of the result.
    for (int row = iterator.GetFirst(); row != -1 && grid.IsChecked(); row = iterator.GetNext())
        rows.push_back(row);
    // Also compares the grid's own count with the rows found, in each test that calls this.
    EXPECT_EQ(grid.CheckCount(), std::ssize(rows));
    return rows;
}

QPoint TreeGridTest::centerOf(int colId, int row) const
{
    return grid.CellRect(grid.get_col_nr(colId), row).toQRect().center();
}

void TreeGridTest::click(QPoint point, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mouseClick(grid.viewport(), button, modifiers, point);
    test::settle();
}

void TreeGridTest::doubleClick(QPoint point)
{
    // A real double click starts with an ordinary click, so handlers that count presses see two.
    // The release at the end keeps the button from staying down.
    click(point);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, point);
    test::settle();
}

void TreeGridTest::moveMouse(QPoint point, Qt::MouseButtons buttons)
{
    // A move has no button of its own; the held ones go into buttons, which is how drag makes it a
    // drag.
    QMouseEvent move(QEvent::MouseMove, point, grid.viewport()->mapToGlobal(point), Qt::NoButton, buttons, {});
    QCoreApplication::sendEvent(grid.viewport(), &move);
}

void TreeGridTest::drag(QPoint from, QPoint to)
{
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
    moveMouse(to, Qt::LeftButton);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
    test::settle();
}

void TreeGridTest::turnWheel(int delta)
{
    // Only the vertical angle is set, where 120 is one notch and a negative value turns towards
    // the later rows.
    QWheelEvent turn({50, 50}, {}, {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid.viewport(), &turn);
}
