// The tree column: its indent, lines and signs, and the input that expands nodes.
#include "controls/drawing/tree_lines.h"
#include "controls/grids/qv_tree_grid.h"
#include "foundation/trees/smp_node.h"

// Indents, draws and edits the tree column, and turns presses on its signs and Shift with certain
// keys into expanding and collapsing. initCellDrawing() marks the cells of the column
// m_realTreeColId with CellState::Tree, and the later drawing and editing steps go by that mark.
// Offsets count from the root's level, so a branch from deep in a tree still starts at the left.
// Input changes the node first and then calls ForceRedraw() to rebuild the rows.
int QV_tree_grid::GetNodeOffset(const Smp_Node *node, bool withSign) const
{
    return node && m_root ? ::GetNodeOffset(node, m_root->level(), withSign) : 0;
}

void QV_tree_grid::updateRealTreeColId()
{
    m_realTreeColId = getColHidden(m_treeColId) ? GetFirstVisibleColId(m_treeColId) : m_treeColId;
}

void QV_tree_grid::ColWidthsChanged()
{
    // First, because the indent counts in the row heights that follow.
    updateRealTreeColId();
    QV_common_grid::ColWidthsChanged();
}

bool QV_tree_grid::initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state)
{
    if (!QV_common_grid::initCellDrawing(col, row, rect, state))
        return false;
    if (m_cell.colId == m_realTreeColId)
        m_cell.AddStateFlag(CellState::Tree);
    return true;
}

void QV_tree_grid::invokeCellDataEvent()
{
    QV_common_grid::invokeCellDataEvent();
    // Moving the left edge narrows the text rectangle, so wrapped heights and fitted widths allow
    // for the indent as well.
    if (m_cell.IsStateFlag(CellState::Tree))
        m_textRect.left += GetNodeOffset(getNode(m_cell.row), true);
}

void QV_tree_grid::drawCellBackground()
{
    QV_common_grid::drawCellBackground();
    if (m_root && m_cell.IsStateFlag(CellState::Tree)) {
        DrawTreeStructure(m_canvas, m_localRect, getNode(m_cell.row), getNode(m_cell.row + 1), m_root, m_rootCount == 1,
                          0, m_treeLines == tlGray);
    }
}

void QV_tree_grid::setEditorRect(gui::Rect rect)
{
    if (const Smp_Node *node = get_current_node(); node && (editedCellState() & CellState::Tree))
        rect.left += GetNodeOffset(node, true) - 2;
    QV_common_grid::setEditorRect(rect);
}

Smp_Node *QV_tree_grid::signAt(QPoint point) const
{
    const TGridCoord cell = MouseCoord(point);
    Smp_Node *node = getNode(cell.row);
    if (!node || !node->first_child() || get_col_id(cell.col) != m_realTreeColId)
        return nullptr;
    // The sign's position is relative to the cell, so the cell's left edge is taken off: a press
    // at 130 in a cell that starts at 100 is tested as 30.
    return IsTreeClicked(node, m_root->level(), point.x() - CellRect(cell.col, cell.row).left) ? node : nullptr;
}

void QV_tree_grid::MouseDown(const QMouseEvent &event)
{
    const QPoint point = event.position().toPoint();
    Smp_Node *node = event.button() == Qt::LeftButton ? signAt(point) : nullptr;
    if (!node) {
        QV_common_grid::MouseDown(event);
        return;
    }

    const TGridCoord cell = MouseCoord(point);
    // A childless node keeps its state here, but OnTreeSignClick is still asked about it.
    if (!node->is_childless())
        expandWithEvent(node, !node->get_expanded());
    if (OnTreeSignClick)
        node->set_expanded(OnTreeSignClick(this, node, node->get_expanded()));
    // On the current cell the press would open the editor.
    if (cell == TGridCoord{Col(), Row()})
        forgetPress();
    else
        QV_common_grid::MouseDown(event);
    // The row found before the change still fits, because expanding or collapsing a node adds or
    // removes rows only beneath it.
    setRow(cell.row);
    ForceRedraw(true);
}

void QV_tree_grid::KeyDown(int &key, gui::ShiftState shift)
{
    Smp_Node *node = get_current_node();
    const bool isTreeKey = key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Space;
    // Shift+Space goes on even without a node, so that it is used up below; the arrows then go to
    // the base class.
    if (!shift.testFlag(Qt::ShiftModifier) || !isTreeKey || (!node && key != Qt::Key_Space)) {
        QV_common_grid::KeyDown(key, shift);
        return;
    }
    if (node) {
        // Space toggles, Right expands and Left collapses.
        expandWithEvent(node, key == Qt::Key_Space ? !node->get_expanded() : key == Qt::Key_Right);
        ForceRedraw(true);
    }
    // Tells the caller that the key has been dealt with.
    key = 0;
}
