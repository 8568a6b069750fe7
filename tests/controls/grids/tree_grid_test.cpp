/*
 * Checks how the tree grid maps nodes to rows and keeps that map right while nodes are expanded,
 * hidden, sorted, checked or added. Row 0 is the header, so RowCount is one more than the number
 * of data rows. Most tests change the tree or send input and then compare rowNames() or
 * checkedRows() with the expected order; the last one also counts how many cells the grid asks
 * for.
 */
#include "controls/grids/qv_hint_window.h"
#include "controls/grids/tree_grid_fixture.h"

#include <QScrollBar>

using testing::ElementsAre;

TEST_F(TreeGridTest, RowsAreTheVisibleNodesFromTheRootOn)
{
    EXPECT_THAT(rowNames(), ElementsAre("b", "a", "c"));
    grid.change_all_state(true);
    EXPECT_THAT(rowNames(), ElementsAre("b", "b2", "b1", "b1x", "a", "c"));
    EXPECT_EQ(grid.getRowFromNodesMap(a), 5);

    // Only the roots b and a count now, but their descendants still have rows. A node without a
    // row is answered with -1.
    grid.setRootCount(2);
    EXPECT_THAT(rowNames(), ElementsAre("b", "b2", "b1", "b1x", "a"));
    EXPECT_EQ(grid.getRowFromNodesMap(c), -1);

    b2->set_hidden(true);
    // The rows start at b2 and go on through its later siblings. b2 itself is hidden, so b1 comes
    // first.
    grid.setRoot(b2);
    EXPECT_THAT(rowNames(), ElementsAre("b1", "b1x"));

    // Leaving b1 out does not leave out its child: b1x keeps its row.
    grid.OnNodeCount = [this](QV_tree_grid *, Smp_Node *node, bool &include) { include = node != b1; };
    grid.setAdditionalsRows(1);
    grid.ForceRedraw();
    EXPECT_THAT(rowNames(), ElementsAre("b1x", "-"));
    // The additional row has no node, hence "-". On top it takes row 1 and pushes b1x to row 2.
    grid.setAdditionalRowsOnTop(true);
    grid.ForceRedraw();
    EXPECT_THAT(rowNames(), ElementsAre("-", "b1x"));
    EXPECT_EQ(grid.getRowFromNodesMap(b1x), 2);
}

TEST_F(TreeGridTest, AnEmptyGridKeepsOneRowAndTheCurrentCellInIt)
{
    grid.setRow(3);
    // Row 3 no longer exists once the root is gone, so the current row has to fall back to 1 even
    // though the handler refuses every selection.
    grid.OnSelectCell = [](gui::BaseGrid *, int, int, bool &allow) { allow = false; };
    grid.setRoot(nullptr);
    EXPECT_THAT(rowNames(), ElementsAre("-"));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.GetCellText(Name, 1), "No data");
    // Sorting without a single node must simply return.
    grid.sort(Name);
}

TEST_F(TreeGridTest, SignsAndShiftKeysExpandAndCollapse)
{
    attachEditors();
    const QPoint indent(grid.CellRect(Name, 1).left + grid.GetNodeOffset(b, true), centerOf(Name, 1).y());
    // Five pixels left of the node's text is the expand sign. Name has an editor and is the
    // current column, yet a click on the sign must not open it.
    click(indent - QPoint(5, 0));
    EXPECT_THAT(rowNames(), ElementsAre("b", "b2", "b1", "a", "c"));
    EXPECT_EQ(current(), std::pair(+Name, 1));
    click(indent - QPoint(5, 0));
    EXPECT_FALSE(b->get_expanded());
    EXPECT_EQ(grid.getActiveEditor(), nullptr);

    test::pressKey(Qt::Key_Right, Qt::ShiftModifier);
    // The header and b, b2, b1, a, c make 6; collapsed, the header and three roots make 4.
    EXPECT_EQ(grid.RowCount(), 6);
    test::pressKey(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.getActiveEditor(), nullptr);

    // Returning false vetoes the change, so b stays collapsed.
    grid.OnExpandCollapse = [](QV_tree_grid *, Smp_Node *, bool) { return false; };
    test::pressKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.RowCount(), 4);
}

TEST_F(TreeGridTest, SelectNodeAnswersWhetherRowsWereRebuilt)
{
    // c already has a row, so nothing is rebuilt. b1x lies inside the collapsed b, which has to be
    // expanded first. By then b2 has its row 2, and the third argument checks it.
    EXPECT_FALSE(grid.select_node(c));
    EXPECT_EQ(grid.get_current_node(), c);
    EXPECT_TRUE(grid.select_node(b1x));
    EXPECT_EQ(grid.get_current_node(), b1x);
    EXPECT_FALSE(grid.select_node(b2, false, true));
    EXPECT_THAT(checkedRows(), ElementsAre(2));
    EXPECT_TRUE(b2->is_checked());
}

TEST_F(TreeGridTest, ClearingChecksReachesNodesWithoutRows)
{
    // A plain click in the check column clears the checks, then checks its own row.
    const std::pair<std::function<void()>, NamedNode *> clearings[] = {
        {[this] { grid.ClearChecks(); }, nullptr},
        {[this] { click(centerOf(Check, grid.getRowFromNodesMap(a))); }, a},
    };
    for (const auto &[clear, kept] : clearings) {
        grid.change_all_state(true);
        grid.CheckAll();
        // Collapsing takes the rows of b2, b1 and b1x away while their nodes are checked.
        // SetChecksFromNodes would bring back any check that the clearing missed.
        grid.change_all_state(false);
        clear();
        grid.change_all_state(true);
        grid.SetChecksFromNodes();
        // The row is looked up again because a is in row 2 when clicked and in row 5 after
        // expanding.
        EXPECT_EQ(checkedRows(), kept ? std::vector{grid.getRowFromNodesMap(kept)} : std::vector<int>{});
        EXPECT_FALSE(b1x->is_checked());
    }
}

TEST_F(TreeGridTest, HeaderClicksSortWithoutLosingRows)
{
    grid.OnSortCol = [](QV_common_grid *, int, void *x, void *y) {
        return NamedNode::of(x)->name.compare(NamedNode::of(y)->name);
    };
    grid.setRoot(b2);
    click(centerOf(Name, 0));
    // Sorting puts b1 before b2, the node set as root. Rows start at the root, so it has to move
    // to the new first sibling or b1 would vanish.
    EXPECT_THAT(rowNames(), ElementsAre("b1", "b2"));
    click(centerOf(Name, 0));
    EXPECT_THAT(rowNames(), ElementsAre("b2", "b1"));
    click(centerOf(Note, 0));
    EXPECT_EQ(std::pair(grid.getSortColId(), grid.SortColType()), std::pair(+Note, sctUp));

    // Three pixels from the left edge is still the border zone between columns, so this click must
    // not sort by Kind. The refused click on Name is covered by the same check.
    click({grid.CellRect(Kind, 0).left + 3, 5});
    grid.OnCanSortCol = [](QV_common_grid *, int) { return false; };
    click(centerOf(Name, 0));
    EXPECT_EQ(grid.getSortColId(), Note);
}

TEST_F(TreeGridTest, TheTreeMovesOnWhenItsColumnIsHidden)
{
    grid.setAlignColId(-1);
    grid.setColHidden(Name, true);
    // Kind is the next visible column after Name, so it takes over the tree until Name is shown
    // again.
    EXPECT_TRUE(grid.GetCellState(Kind, 1) & CellState::Tree);
    grid.setColHidden(Name, false);
    EXPECT_FALSE(grid.GetCellState(Kind, 1) & CellState::Tree);
}

TEST_F(TreeGridTest, AHintShowsTheTextThatDoesNotFit)
{
    a->note = "\u0163a <b>note</b> that is much too long for its column";
    // On one line the note cannot wrap, so it no longer fits its cell. The hint shows it without
    // the marker and tags.
    grid.switchOneLineList();
    QV_HintWindow &hint = *QV_common_grid::hintWindow();
    moveMouse(centerOf(Note, 2));
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.Caption(), "a note that is much too long for its column");
    // The hint lies over the cell, so a click on it has to reach the cell below and close the
    // hint.
    QTest::mouseClick(&hint, Qt::LeftButton, {}, {10, 5});
    EXPECT_EQ(current(), std::pair(+Note, 2));
    EXPECT_FALSE(hint.isVisible());

    moveMouse(centerOf(Note, 2));
    moveMouse(centerOf(Name, 2));
    EXPECT_FALSE(hint.isVisible());
}

TEST_F(TreeGridTest, ManyRowsCostOnlyThoseInSight)
{
    constexpr int many = 200'000;
    NamedNode *last = nullptr;
    for (int index = 0; index < many; ++index)
        last = add(c, "n");
    // The last row is taller than the default, so jumping to the end must use its real height to
    // show it whole.
    last->note = "wraps over several lines of this narrow column";

    cellsFilled = 0;
    grid.select_node(c, true);
    test::pressKey(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.get_current_node(), last);
    const gui::Rect cell = grid.CellRect(Note, grid.Row());
    EXPECT_GT(cell.height(), grid.DefaultRowHeight());
    EXPECT_LE(cell.bottom, grid.ClientHeight());

    grid.verticalScrollBar()->setValue(many / 2);
    EXPECT_EQ(grid.TopRow(), many / 2);
    test::pressKey(Qt::Key_A, Qt::ControlModifier);
    // The children of c, plus b, a and c themselves.
    EXPECT_EQ(grid.CheckCount(), many + 3);
    // Asking for every cell once would take about a million calls, five for each of some 200,000
    // rows.
    EXPECT_LT(cellsFilled, 5'000);
}
