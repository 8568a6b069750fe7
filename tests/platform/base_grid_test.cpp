/*
 * Exercises the grid at two levels: the axis arithmetic that turns cell sizes into positions, then
 * a shown grid driven by keys and mouse. The axis test works on plain numbers without a widget.
 * The grid tests derive their mouse points from the current cell rectangles, so a rectangle must
 * be read again after a step that sizes, moves or mirrors cells. Expected widths and heights
 * follow from the distance dragged.
 */
#include "platform/gui/grid/base_grid.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QCoreApplication>

namespace {

class BlankGrid : public gui::BaseGrid {
public:
    using BaseGrid::BaseGrid;

protected:
    // A flat background is enough, since the tests look at geometry and state and not at pixels.
    void Paint(gui::Canvas &canvas, const QRegion &) override { canvas.fillRect(gui::Rect::of(rect()), clWhite); }
};

class BaseGridTest : public testing::Test {
protected:
    BaseGridTest()
    {
        window.resize(300, 200);
        grid.setGeometry(window.rect());
        grid.setRowCount(100);
        test::showActive(window);
        gui::setActiveControl(&grid);
        test::settle();
    }

    QPoint centerOf(int col, int row) const { return grid.CellRect(col, row).toQRect().center(); }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
        // Sent by hand so that the move carries the left button as held, which is what makes it a
        // drag.
        QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid.viewport(), &move);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
    }

    QWidget window;
    // Created with new because the parent window deletes it.
    BlankGrid &grid = *new BlankGrid(&window);
};

TEST(GridAxis, HiddenAndScrolledOutCellsTakeNoRoom)
{
    // A million cells of size 9, the first one fixed, with a line of 1 between neighbours.
    gui::GridAxis axis(1'000'000, 1, 9);
    axis.setExtent(45);
    axis.setFirst(500);
    axis.setSize(501, gui::GridAxis::hidden);

    // The fixed cell and its line take 0 to 9, cell 500 takes 10 to 19, and hidden 501 takes
    // nothing, not even a line, so 502 begins at 20.
    EXPECT_EQ(axis.span(502)->begin, 20);
    EXPECT_FALSE(axis.span(499));
    // Cell 504 begins at 40, inside the extent of 45, and counts though it is cut off; 505 would
    // begin at 50.
    EXPECT_TRUE(axis.isInSight(504));
    EXPECT_FALSE(axis.isInSight(505));
    EXPECT_EQ(axis.visibleCount(), 4);
    for (const auto &[position, index] : {std::pair{-1, -1}, {9, 0}, {10, 500}, {19, 500}, {20, 502}, {50, -1}})
        EXPECT_EQ(axis.indexAt(position), index) << position;
    // A zone 7 wide around the line at 19 ends at 22. It belongs to 500 and not to the hidden cell
    // after it.
    EXPECT_EQ(axis.borderAt(22, 7)->index, 500);
    EXPECT_FALSE(axis.borderAt(23, 7));

    // Beside the fixed cell 35 remain, room for three cells of 10, so the last three start at
    // 999,997.
    EXPECT_EQ(axis.maxFirst(), 999'997);
    // A cell larger than the whole room can still be scrolled to the front, and the hidden last
    // one does not push it away.
    axis.setSize(999'998, 400);
    axis.setSize(999'999, gui::GridAxis::hidden);
    EXPECT_EQ(axis.maxFirst(), 999'998);

    // Shrinking the axis forgets the sizes of the dropped cells, so 501 is back at 9 and no longer
    // hidden.
    axis.setCount(10);
    axis.setCount(1000);
    EXPECT_EQ(axis.size(501), 9);
}

TEST_F(BaseGridTest, KeysMoveTheCurrentCellAndKeepItInSight)
{
    // Depends on the font-free cell heights and the window, so the steps count in pages and not in
    // fixed rows.
    const int page = grid.VisibleRowCount();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TGridCoord cell;
    } steps[] = {
        {Qt::Key_Up, {}, {1, 1}},
        {Qt::Key_End, {}, {4, 1}},
        {Qt::Key_PageDown, {}, {4, 1 + page}},
        {Qt::Key_Left, {}, {3, 1 + page}},
        {Qt::Key_End, Qt::ControlModifier, {4, 99}},
        {Qt::Key_PageUp, Qt::ControlModifier, {4, 100 - page}},
        {Qt::Key_Home, Qt::ControlModifier, {1, 1}},
    };
    // The steps build on one another: each starts from the cell where the one before ended.
    // Ctrl+Page Up goes to the top row in sight, which is 100 - page while row 99 is at the
    // bottom.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.key);
        test::pressKey(step.key, step.modifiers);
        EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), step.cell);
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.CellRect(grid.Col(), grid.Row()).toQRect()));
    }

    // A handler that disallows row 2 leaves the current cell where it was.
    grid.OnSelectCell = [](gui::BaseGrid *, int, int row, bool &allow) { allow = row != 2; };
    test::pressKey(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(BaseGridTest, DraggingSelectsSizesAndMoves)
{
    grid.setOptions(grid.Options() | goColSizing | goRowSizing | goColMoving | goRowMoving);
    // Dragged up and to the left, yet the selection comes back with its edges in order; the
    // current cell is then the end point, column 1 and row 2.
    drag(centerOf(2, 3), centerOf(1, 2));
    const TGridRect block = grid.Selection();
    EXPECT_EQ(std::tuple(block.left, block.top, block.right, block.bottom), std::tuple(1, 2, 2, 3));

    const gui::Rect cell = grid.CellRect(1, 2);
    // Grabbed 2 beyond the edge and moved by -14, a width of 64 becomes 50: the distance counts,
    // not the point of release. The row grows by 6 from 24 to 30.
    drag({cell.right + 2, 5}, {cell.right - 12, 5});
    drag({5, cell.bottom}, {5, cell.bottom + 6});
    EXPECT_EQ(std::pair(grid.ColWidths(1), grid.RowHeights(2)), std::pair(50, 30));

    // Moving column 1 to 3 and row 2 to 1 takes their sizes and the current cell along.
    drag(centerOf(1, 0), centerOf(3, 0));
    drag(centerOf(0, 2), centerOf(0, 1));
    EXPECT_EQ(std::pair(grid.ColWidths(3), grid.RowHeights(1)), std::pair(50, 30));
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(3, 1));
}

TEST_F(BaseGridTest, RightToLeftTheColumnsAndTheirSizingZonesAreMirrored)
{
    grid.setOptions(grid.Options() | goColSizing | goRowSizing);
    grid.setLayoutDirection(Qt::RightToLeft);
    const int right = grid.ClientWidth();
    EXPECT_EQ(grid.CellRect(0, 0).right, right);
    // The 1 is the line between the columns.
    EXPECT_EQ(grid.CellRect(1, 0).right, grid.CellRect(0, 0).left - 1);
    EXPECT_EQ(grid.MouseCoord(centerOf(2, 3)), (TGridCoord{2, 3}));

    // A column's border with the next one is on its left; rows are sized in the fixed column, now on the right.
    const gui::Rect cell = grid.CellRect(1, 2);
    // Right of column 1 lies its border with the fixed column, which cannot be dragged here.
    EXPECT_FALSE(grid.Sizing({cell.right + 2, 5}));
    // In the mirrored layout a move to the right by 14 narrows the column, again from 64 to 50.
    drag({cell.left - 3, 5}, {cell.left + 11, 5});
    // Outside the fixed column this must size nothing; otherwise the row would end 20 higher than
    // the expected 30.
    drag({5, cell.bottom}, {5, cell.bottom + 20});
    drag({right - 5, cell.bottom}, {right - 5, cell.bottom + 6});
    EXPECT_EQ(std::pair(grid.ColWidths(1), grid.RowHeights(2)), std::pair(50, 30));

    grid.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(grid.CellRect(0, 0).left, 0);
    EXPECT_EQ(grid.MouseCoord(centerOf(2, 3)), (TGridCoord{2, 3}));
}

} // namespace
