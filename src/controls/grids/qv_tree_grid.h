#pragma once

#include "controls/grids/qv_common_grid.h"

class Smp_Node;

enum TreeLinesType : int { tlSilver, tlGray };

/// Shows a root, the siblings after it and their expanded branches, one node to a row.
///
/// The nodes are not owned, and the grid does not notice changes: call ForceRedraw() or setRoot() after each, before
/// control goes back to the event loop.
class QV_tree_grid : public QV_common_grid {
    Q_OBJECT

public:
    explicit QV_tree_grid(QWidget *parent = nullptr);

    /// (node, include): a node that is left out still has its children shown.
    platform::Event<QV_tree_grid *, Smp_Node *, bool &> OnNodeCount;
    /// (node, expand) → the state to apply; before a node is expanded or collapsed.
    std::function<bool(QV_tree_grid *, Smp_Node *, bool)> OnExpandCollapse;
    /// (node, expanded) → the state to apply; after a click on the node's sign.
    std::function<bool(QV_tree_grid *, Smp_Node *, bool)> OnTreeSignClick;

    void init_grid(const INIT_GRID *init, const GRID_COLUMN *columns, Smp_Node *root, bool checksAsSelection = false);

    /// At most this many nodes of the root's level are shown; 0 for all.
    int RootCount() const { return m_rootCount; }
    void setRootCount(int count);
    TreeLinesType TreeLines() const { return m_treeLines; }
    void setTreeLines(TreeLinesType type) { setAndInvalidate(m_treeLines, type); }
    bool AdditionalRowsOnTop() const { return m_additionalRowsOnTop; }
    void setAdditionalRowsOnTop(bool on) { m_additionalRowsOnTop = on; }

    Smp_Node *getRoot() const { return m_root; }
    void setRoot(Smp_Node *root);
    Smp_Node *getNode(int row) const { return static_cast<Smp_Node *>(getItem(AdjustRowNumber(row))); }
    Smp_Node *get_current_node() const { return getNode(Row()); }
    /// -1 for a node without a row.
    int getRowFromNodesMap(const Smp_Node *node) const;
    /// Where the node's content starts in the tree column.
    int GetNodeOffset(const Smp_Node *node, bool withSign) const;
    void updateRealTreeColId();

    // These three leave the rows to a later ForceRedraw().
    void expandWithEvent(Smp_Node *node, bool expand);
    /// The node and its whole branch.
    void ChangeNodeState(Smp_Node *node, bool expand);
    /// True when any was collapsed.
    bool expandParentNodes(Smp_Node *node, bool includeNode);
    /// Ends an edit first, and does nothing when the editor refuses.
    void change_all_state(bool expand);
    /// Brings the node into view and selects it, or toggles its check.
    /// True only when that rebuilt the rows, so false does not mean that the node was not found.
    bool select_node(Smp_Node *node, bool expand = false, bool toggleCheck = false);

    /// Also sets the node's flag, even when the row's check stays as it is.
    bool checkRow(int row, bool checked) override;
    /// The node's flag, where getChecks() is the row's.
    virtual bool get_checks(int row) const;
    void SetChecksFromNodes();
    /// Also clears the flags of the nodes that have no row, which SetChecksFromNodes() would bring back.
    void ClearChecks() override;

    using QV_common_grid::sort;
    void sort() override;

    void KeyDown(int &key, gui::ShiftState shift) override;
    void MouseDown(const QMouseEvent &event) override;

protected:
    int countGridRows() override;
    bool initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state) override;
    void invokeCellDataEvent() override;
    void drawCellBackground() override;
    void setEditorRect(gui::Rect rect) override;
    void ColWidthsChanged() override;

private:
    void appendNodeRows();
    void expandCollapseOnClick(const QAction *item) { change_all_state(item == m_expandItem); }
    /// The node whose sign is at the point, if any.
    Smp_Node *signAt(QPoint point) const;

    Smp_Node *m_root = nullptr;
    /// Row numbers in the order of their nodes' addresses; built when first needed after the rows have changed.
    mutable std::vector<int> m_rowsByNode;
    int m_treeColId = 1;
    int m_realTreeColId = 1; ///< the next column that is shown, while the tree column is hidden
    int m_rootCount = 0;
    TreeLinesType m_treeLines = tlSilver;
    bool m_additionalRowsOnTop = false;
    QAction *m_separatorItem;
    QAction *m_expandItem;
    QAction *m_collapseItem;
};
