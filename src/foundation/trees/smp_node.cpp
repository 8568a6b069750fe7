// Everything that changes the links between nodes.
#include "foundation/trees/smp_node.h"

#include "foundation/trees/smp_tree.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Unlinking comes last in both cases, because handing over the children still needs this node's
// parent and next sibling.
Smp_Node::~Smp_Node()
{
    // The top of a dying branch deletes all of it in one loop, so destructors nest only two deep.
    if (m_parent && m_parent->m_destroying) {
        hand_children_to_parent();
    } else {
        m_destroying = true;
        del_all_children();
    }
    remove_prev_next_links();
}

// Puts the children between this node and its next sibling. If a dying T has A and D, and A has B
// and C, then T has A, B, C, D afterwards; once A is unlinked, the loop in T goes on with B.
void Smp_Node::hand_children_to_parent()
{
    if (!m_firstChild)
        return;
    for (Smp_Node *child = m_firstChild; child; child = child->m_next)
        child->m_parent = m_parent;
    // This call must come first: it reads m_next, which the next one overwrites. Both child
    // pointers end null, so this node no longer owns what it handed over.
    join(m_tree, m_parent, std::exchange(m_lastChild, nullptr), m_next);
    join(m_tree, m_parent, this, std::exchange(m_firstChild, nullptr));
}

/// Makes two nodes neighbours. Null stands for that end of the parent's children, or of the tree's roots.
void Smp_Node::join(Smp_Tree *tree, Smp_Node *parent, Smp_Node *left, Smp_Node *right)
{
    if (left)
        left->m_next = right;
    else if (parent)
        parent->m_firstChild = right;
    else if (tree)
        tree->m_firstRoot = right;

    if (right)
        right->m_prev = left;
    else if (parent)
        parent->m_lastChild = left;
    else if (tree)
        tree->m_lastRoot = left;
}

// Expects a detached node and two neighbours that are adjacent to each other. A null neighbour
// makes the node the first or last of its row, as join() then updates the parent or the tree.
Smp_Node *Smp_Node::link(Smp_Tree *tree, Smp_Node *parent, Smp_Node *prev, Smp_Node *next, int level)
{
    m_parent = parent;
    join(tree, parent, prev, this);
    join(tree, parent, this, next);
    update_node_tree_and_level(level, tree);
    return this;
}

/// Returns the size of the branch.
std::uint32_t Smp_Node::assign_branch(int level, Smp_Tree *tree)
{
    std::uint32_t size = 0;
    for (Smp_Node *node = this; node; node = node->get_next_in_branch(this)) {
        node->m_tree = tree;
        // Pre-order reaches a parent before its children, so its level is already the new one. The
        // cast wraps 65536 to 0.
        node->m_level = static_cast<std::uint16_t>(node == this ? level : node->m_parent->m_level + 1);
        ++size;
    }
    return size;
}

void Smp_Node::update_node_tree_and_level(int level, Smp_Tree *tree)
{
    // The size is only ever added here, so a branch that is already counted in the tree would be
    // counted twice.
    const std::uint32_t size = assign_branch(level, tree);
    if (tree)
        tree->m_count += size;
}

Smp_Node *Smp_Node::add_first_child(Smp_Node *node)
{
    return node->link(m_tree, this, nullptr, m_firstChild, m_level + 1);
}

Smp_Node *Smp_Node::add_last_child(Smp_Node *node)
{
    for (Smp_Node *rest = node; rest;)
        std::exchange(rest, rest->m_next)->link(m_tree, this, m_lastChild, nullptr, m_level + 1);
    return node;
}

Smp_Node *Smp_Node::add_prev(Smp_Node *node)
{
    return node->link(m_tree, m_parent, m_prev, this, m_level);
}

Smp_Node *Smp_Node::add_next(Smp_Node *node)
{
    return node->link(m_tree, m_parent, this, m_next, m_level);
}

Smp_Node *Smp_Node::add_to_as(Smp_Node *node, ADDND_type kind)
{
    switch (kind) {
    case ADDND_ROOT:
        // Outside a tree there is no list of roots to join, so the node comes back unlinked.
        return m_tree ? m_tree->add_root(node) : node;
    case ADDND_FIRST_CHILD:
        return add_first_child(node);
    case ADDND_LAST_CHILD:
        return add_last_child(node);
    case ADDND_PREV:
        return add_prev(node);
    case ADDND_NEXT:
        return add_next(node);
    case ADDND_FIRST_SIBLING:
        return add_first_sibling(node);
    case ADDND_LAST_SIBLING:
        return add_last_sibling(node);
    }
    return node;
}

// Unlinking first also corrects this node's own neighbours before they are read, which matters
// when the moved node was one of them. Except for ADDND_ROOT, the node must be neither this one
// nor its ancestor, as the links would then form a loop.
Smp_Node *Smp_Node::move_to_as(Smp_Node *node, ADDND_type kind)
{
    node->remove_prev_next_links();
    return add_to_as(node, kind);
}

void Smp_Node::remove_prev_next_links()
{
    // The tree is remembered because assign_branch() clears m_tree, and the size it returns is
    // still to be counted out.
    Smp_Tree *const tree = m_tree;
    join(tree, m_parent, m_prev, m_next);
    m_parent = m_prev = m_next = nullptr;
    const std::uint32_t size = assign_branch(0, nullptr);
    if (tree)
        tree->count_out(size);
}

// The children keep their links to each other, but this node forgets them; a caller that wants the
// chain must fetch first_child() beforehand.
void Smp_Node::remove_all_childs_links()
{
    if (m_tree && m_firstChild)
        m_tree->m_countIsStale = true;
    for (Smp_Node *child = m_firstChild; child; child = child->m_next) {
        child->m_parent = nullptr;
        child->m_level = 0;
        for (Smp_Node *node = child; node; node = node->get_next_in_branch(child))
            node->m_tree = nullptr;
    }
    m_firstChild = m_lastChild = nullptr;
}

void Smp_Node::move_all_childrens_from(Smp_Node *source, bool as_last)
{
    // Moving a node's first child back to itself would never empty the list.
    if (source == this)
        return;
    while (source->m_firstChild)
        move_to_as(source->m_firstChild, as_last ? ADDND_LAST_CHILD : ADDND_FIRST_CHILD);
}

void Smp_Node::repleace_by(Smp_Node *other)
{
    if (other == this)
        return;
    // In this order the other node may also be one of our descendants.
    move_to_as(other, ADDND_NEXT);
    // Children of the other node stay in front. If X has a, O and c, and O has b, replacing X by O
    // first moves O behind X, then appends a and c, so O ends with b, a, c in X's place.
    other->move_all_childrens_from(this, true);
    remove_prev_next_links();
}

void Smp_Node::del_all_children()
{
    // Each destructor unlinks its node, which moves m_firstChild on and ends the loop. During this
    // node's own destruction, m_destroying makes the children hand theirs up into this same list.
    while (m_firstChild)
        delete m_firstChild;
}

void Smp_Node::del_all_siblings()
{
    while (m_next)
        delete m_next;
}

Smp_Node *Smp_Node::create_copy_node(const CopyData &) const
{
    return nullptr;
}

Smp_Node *Smp_Node::create_copy_branch(const CopyData &copyData) const
{
    return copy_branch_with([&](const Smp_Node *source) {
        // The copy is held here so that it is deleted if copyData throws.
        std::unique_ptr<Smp_Node> copy(source->create_copy_node(copyData));
        if (copy && copyData)
            copyData(source, copy.get());
        return copy.release();
    });
}

Smp_Node *Smp_Node::copy_branch_with(const std::function<Smp_Node *(const Smp_Node *)> &copyNode) const
{
    // Owns the unfinished copy: if a later copyNode call throws, the nodes attached so far are
    // deleted with it.
    std::unique_ptr<Smp_Node> top(copyNode(this));
    if (!top)
        return nullptr;

    const Smp_Node *source = this; // the node copied last, and its copy
    Smp_Node *target = top.get();
    for (const Smp_Node *node = m_firstChild; node;) {
        // Climbs in the source and the copy in step until `target` is the copy of the node's
        // parent. In A(B(C), D), after C the walk goes to D, so both climb two levels, to A and
        // its copy.
        while (source != node->m_parent) {
            source = source->m_parent;
            target = target->m_parent;
        }
        if (Smp_Node *copy = copyNode(node)) {
            source = node;
            target = target->add_last_child(copy);
            node = node->get_next_in_branch(this);
        } else {
            // `source` and `target` stay as they are, since nothing was copied; the walk resumes
            // behind the omitted branch.
            node = node->next_after_branch(this);
        }
    }
    return top.release();
}

void Smp_Node::sort_branch(const Compare &compare, bool recursive)
{
    if (!compare)
        return;
    // A merge sort stays within bounds even when the comparison contradicts itself; std::sort() does not.
    sort_branch_stable(
        [&](const Smp_Node *a, const Smp_Node *b) {
            // Compare takes addresses of pointers, as qsort() would pass them, so each node needs
            // a local variable.
            Smp_Node *const left = a->self();
            Smp_Node *const right = b->self();
            return compare(&left, &right) < 0;
        },
        recursive);
}

void Smp_Node::sort_branch_stable(const Less &less, bool recursive)
{
    if (!less)
        return;
    std::vector<Smp_Node *> children;
    for (Smp_Node *node = this; node; node = recursive ? node->get_next_in_branch(this) : nullptr) {
        // The two are equal with no child, both being null, and with a single one; neither needs
        // sorting.
        if (node->m_firstChild == node->m_lastChild)
            continue;
        children.clear();
        for (Smp_Node *child = node->m_firstChild; child; child = child->m_next)
            children.push_back(child);
        std::stable_sort(children.begin(), children.end(), less);

        // Starting from null makes the first join() set the parent's first child, and the closing
        // one sets the last child and ends the chain. Only sibling order changes, so levels and
        // the tree's count stay valid.
        Smp_Node *previous = nullptr;
        for (Smp_Node *child : children)
            join(m_tree, node, std::exchange(previous, child), child);
        join(m_tree, node, previous, nullptr);
    }
}
