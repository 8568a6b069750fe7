// Rows from nodes, and the commands on nodes.
#include "controls/grids/qv_tree_grid.h"

#include "foundation/text/localization.h"
#include "foundation/trees/smp_tree.h"

#include <QMenu>

// Lists the nodes of a tree as grid rows, and carries expanding, checking and sorting over to the
// nodes. countGridRows() walks the visible nodes into m_items, which gives the node of a row, and
// getRowFromNodesMap() finds the row of a node through an index built on demand. Commands change
// the nodes first and rebuild the rows with ForceRedraw() afterwards, so a row number found
// earlier may no longer fit.
QV_tree_grid::QV_tree_grid(QWidget *parent)
    : QV_common_grid(parent)
    , m_separatorItem(gridMenu().addSeparator())
    , m_expandItem(
          addMenuItem("itemExpandAll", TXT_GRID_EXPAND_ALL, 4, [this] { expandCollapseOnClick(m_expandItem); }))
    , m_collapseItem(
          addMenuItem("itemCollapseAll", TXT_GRID_COLLAPSE_ALL, 5, [this] { expandCollapseOnClick(m_collapseItem); }))
{
}

void QV_tree_grid::init_grid(const INIT_GRID *init, const GRID_COLUMN *columns, Smp_Node *root, bool checksAsSelection)
{
    // The set-up measures rows, and the nodes of an earlier tree may be gone.
    m_items.clear();
    m_root = nullptr;
    QV_common_grid::init_grid(init, columns);
    m_treeColId = init->treeCol;
    // Before setRoot(), whose redraw needs to know which column carries the indent.
    updateRealTreeColId();
    setRoot(root);
    for (QAction *item : {m_separatorItem, m_expandItem, m_collapseItem})
        item->setVisible(root != nullptr);
    m_checksAsSelection = checksAsSelection;
}

void QV_tree_grid::setRoot(Smp_Node *root)
{
    m_root = root;
    ForceRedraw(true);
}

void QV_tree_grid::setRootCount(int count)
{
    if (std::exchange(m_rootCount, count) != count)
        ForceRedraw(true);
}

int QV_tree_grid::countGridRows()
{
    // Emptied even if the row count will not change, because getRowFromNodesMap() recognises an
    // outdated index only by its size.
    m_rowsByNode = std::vector<int>();
    // Rows without a node hold null. One fixed row, two additional rows on top and five nodes give
    // nulls in rows 0 to 2 and nodes in rows 3 to 7.
    m_items.assign(FixedRows() + (m_additionalRowsOnTop ? AdditionalsRows() : 0), nullptr);
    if (m_root)
        appendNodeRows();
    if (!m_additionalRowsOnTop)
        m_items.resize(m_items.size() + AdditionalsRows());
    return static_cast<int>(m_items.size());
}

void QV_tree_grid::appendNodeRows()
{
    Smp_Node *node = m_root;
    while (node && node->is_hidden())
        node = node->next_sibling();

    const int rootLevel = m_root->level();
    // The walk ends at the first node above the root's level, so a root deep in a tree does not
    // bring in the nodes that follow its parent.
    for (int roots = 0; node && node->level() >= rootLevel; node = node->get_next_visible()) {
        const bool isRoot = node->level() == rootLevel;
        // Tested when the next root comes up, so the branch of the last permitted root is still
        // listed. With a limit of 2 the walk stops at the third root; roots left out by the
        // handler do not count.
        if (isRoot && m_rootCount != 0 && roots >= m_rootCount)
            return;
        bool include = true;
        platform::fire(OnNodeCount, this, node, include);
        if (include) {
            m_items.push_back(node);
            roots += isRoot ? 1 : 0;
        }
    }
}

int QV_tree_grid::getRowFromNodesMap(const Smp_Node *node) const
{
    // A null would otherwise match the fixed and additional rows, which hold null too.
    if (!node)
        return -1;
    const auto nodeOf = [this](int row) -> const void * { return m_items[row]; };
    if (m_rowsByNode.size() != m_items.size()) {
        m_rowsByNode.resize(m_items.size());
        std::iota(m_rowsByNode.begin(), m_rowsByNode.end(), 0);
        // Only row numbers are sorted, by the addresses of their nodes, so that m_items keeps its
        // order and the search below can halve its range at each step.
        std::ranges::sort(m_rowsByNode, {}, nodeOf);
    }
    const auto found = std::ranges::lower_bound(m_rowsByNode, static_cast<const void *>(node), {}, nodeOf);
    return found != m_rowsByNode.end() && nodeOf(*found) == node ? *found : -1;
}

void QV_tree_grid::expandWithEvent(Smp_Node *node, bool expand)
{
    node->set_expanded(OnExpandCollapse ? OnExpandCollapse(this, node, expand) : expand);
}

void QV_tree_grid::ChangeNodeState(Smp_Node *node, bool expand)
{
    expandWithEvent(node, expand);
    for (Smp_Node *below = node->first_child(); below; below = below->get_next_in_branch(node)) {
        // Nodes with nothing to expand are passed over, so the handler is not asked about them;
        // the top node is not tested this way.
        if (below->first_child() && !below->is_childless())
            expandWithEvent(below, expand);
    }
}

void QV_tree_grid::change_all_state(bool expand)
{
    // An open editor would stay on its row, and store its text in whatever node comes to stand there.
    if (QWidget *editor = getActiveEditor(); editor && !CheckFinishEditing(editor))
        return;
    for (Smp_Node *node = m_root; node; node = node->next_sibling())
        ChangeNodeState(node, expand);
    ForceRedraw(true);
}

bool QV_tree_grid::expandParentNodes(Smp_Node *node, bool includeNode)
{
    bool expanded = false;
    // Goes up to the top of the tree, since one collapsed ancestor is enough to keep a node
    // without a row.
    for (node = node && !includeNode ? node->parent() : node; node; node = node->parent()) {
        if (!node->get_expanded()) {
            expandWithEvent(node, true);
            expanded = true;
        }
    }
    return expanded;
}

bool QV_tree_grid::select_node(Smp_Node *node, bool expand, bool toggleCheck)
{
    if (!node)
        return false;
    bool rebuild = false;
    if (getRowFromNodesMap(node) < 0) {
        rebuild = expandParentNodes(node, expand);
    } else if (expand && !node->get_expanded()) {
        expandWithEvent(node, true);
        rebuild = true;
    }
    if (rebuild)
        ForceRedraw(true);

    // Looked up again, because expanding shifts the rows. It is still -1 when OnNodeCount leaves
    // the node out or a handler kept an ancestor closed.
    const int row = getRowFromNodesMap(node);
    if (row < 0)
        return false;
    if (toggleCheck)
        SetCheckAdd(row);
    else
        SelectRow(row);
    return rebuild;
}

bool QV_tree_grid::checkRow(int row, bool checked)
{
    const bool changed = QV_common_grid::checkRow(row, checked);
    if (Smp_Node *node = getNode(row))
        node->set_checked(checked);
    return changed;
}

bool QV_tree_grid::get_checks(int row) const
{
    const Smp_Node *node = getNode(row);
    return UseChecks() && (node ? node->is_checked() : getChecks(row));
}

void QV_tree_grid::SetChecksFromNodes()
{
    for (int row = 0; row < RowCount(); ++row) {
        if (const Smp_Node *node = getNode(row))
            checkRow(row, node->is_checked());
    }
}

void QV_tree_grid::ClearChecks()
{
    QV_common_grid::ClearChecks();
    for (Smp_Node *top = m_root; top; top = top->next_sibling()) {
        for (Smp_Node *node = top; node; node = node->get_next_in_branch(top))
            node->set_checked(false);
    }
}

void QV_tree_grid::sort()
{
    QV_common_grid::sort();
    if (!m_root)
        return;
    const auto compare = [](Smp_Node *const *a, Smp_Node *const *b) {
        // sort_col_proc() takes the addresses of untyped item pointers, so both nodes are first
        // stored as such.
        const std::array<void *, 2> items{*a, *b};
        return sort_col_proc(&items.front(), &items.back());
    };
    // Read before sorting, which may move the root behind its siblings. If C, A, B with C as root
    // become A, B, C, the root has to change to A, or A and B would lose their rows.
    const bool wasFirst = !m_root->prev_sibling();
    if (Smp_Tree *tree = m_root->tree())
        tree->sort(compare);
    else
        m_root->sort_branch(compare, true);
    // Siblings before the root have no rows.
    if (wasFirst)
        m_root = m_root->get_first_sibling();
}
