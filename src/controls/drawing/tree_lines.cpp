/*
 * Works out how far a tree row is indented, whether a click meets its sign, and which connector
 * lines it needs. GetNodeOffset() is the common measure for drawing and clicking, so the two stay
 * aligned. DrawTreeStructure() draws one row alone: the sign, the node's own branch, then the
 * lines of ancestors that pass through. Lines of adjoining rows join up because they use the same
 * columns.
 */
#include "controls/drawing/tree_lines.h"

#include "controls/drawing/static_objects.h"
#include "foundation/trees/smp_node.h"

namespace {

constexpr int levelWidth = 10;

// A node marked childless counts as a leaf even if it has children.
bool showsChildren(const Smp_Node *node)
{
    return node->first_child() && !node->is_childless();
}

// A node without a parent is never a last child.
bool isLastChild(const Smp_Node *node)
{
    return node->parent() && node->parent()->last_child() == node;
}

} // namespace

int GetNodeOffset(const Smp_Node *node, int baseLevel, bool withSign)
{
    if (node->level() == baseLevel && !showsChildren(node))
        return 0;
    // With a base level of 0, a node at level 2 starts at 30, or at 36 with the sign.
    return (1 - baseLevel + node->level()) * levelWidth + (withSign ? 6 : 0);
}

bool IsTreeClicked(const Smp_Node *node, int baseLevel, int x)
{
    const int offset = GetNodeOffset(node, baseLevel, true);
    // At an offset of 36 this accepts 19 to 35. The sign is drawn from 23 to 31, which leaves 4
    // pixels of tolerance on both sides.
    return offset - 18 < x && x < offset;
}

void DrawTreeStructure(gui::Canvas &canvas, const gui::Rect &row, const Smp_Node *node, const Smp_Node *next,
                       const Smp_Node *base, bool singleRoot, int verticalOffset, bool gray)
{
    if (!node)
        return;
    // The pen is changed on a copy, so the caller's canvas keeps its own.
    gui::Canvas lines = canvas;
    lines.pen = gray ? Static::gray_dot_pen : Static::dotted_pen;

    const int baseLevel = base ? base->level() : 0;
    const int y = row.top + verticalOffset + lines.textHeight() / 2 + 2;
    const int indent = row.left + GetNodeOffset(node, baseLevel, false);
    const int contentX = indent + 8;
    // The middle column of the parent's sign: an indent of 30 gives 17, and the parent's sign, one
    // level to the left, starts at 13.
    const int branchX = contentX - 21;
    const bool hangsOnBranch = !(singleRoot && node == base) && node->level() > baseLevel;

    const auto passThrough = [&](int x) { lines.line({x, row.top}, {x, row.bottom}); };
    // The last child's branch turns up at y; for others it runs on through the row.
    const auto joinBranch = [&](int fromX, bool endsHere) {
        lines.line({fromX, y}, {branchX, y});
        if (endsHere)
            lines.line({branchX, y}, {branchX, row.top - 1});
        else
            passThrough(branchX);
    };

    if (showsChildren(node)) {
        const auto sign = gui::Rect::bounds(indent - 7, y - 4, Static::treeSignSize, Static::treeSignSize);
        Static::DrawTreeSign(lines, sign, node->get_expanded());
        lines.line({contentX - 1, y}, {sign.right - 1, y});
        if (hangsOnBranch)
            joinBranch(sign.left - 2, isLastChild(node));
        // The stem below the sign starts only if the next row is a child that can meet it.
        if (next && next->parent() == node && node->get_expanded())
            lines.line({sign.left + 4, sign.bottom}, {sign.left + 4, row.bottom});
    } else if (hangsOnBranch) {
        // A leaf's branch also ends when the next row is not a sibling, even if the parent has
        // more children.
        joinBranch(contentX - 2, isLastChild(node) || !next || next->parent() != node->parent());
    }

    // One column per ancestor, from the inside out. x moves on even where a last child needs no
    // line, or the outer lines would slip.
    int x = branchX - levelWidth;
    for (const Smp_Node *ancestor = node->parent(); ancestor && ancestor->level() > baseLevel;
         ancestor = ancestor->parent(), x -= levelWidth) {
        if (!isLastChild(ancestor))
            passThrough(x);
    }
}
