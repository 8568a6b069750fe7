// Moving about a tree, and the flags that spread along it.
#include "foundation/trees/smp_node.h"
#include "foundation/trees/smp_tree.h"

namespace {

VISIBLE_3_type combine(VISIBLE_3_type a, VISIBLE_3_type b)
{
    if (a == VISIBLE_3_NONE)
        return b;
    return b == VISIBLE_3_NONE || a == b ? a : VISIBLE_3_MIXED;
}

} // namespace

Smp_Node *Smp_Node::next_after_branch(const Smp_Node *top) const
{
    for (const Smp_Node *node = this; node != top; node = node->m_parent) {
        if (node->m_next)
            return node->m_next;
    }
    return nullptr;
}

Smp_Node *Smp_Node::get_next_in_branch(const Smp_Node *top) const
{
    return m_firstChild ? m_firstChild : next_after_branch(top);
}

Smp_Node *Smp_Node::get_next_parental_node() const
{
    return next_after_branch(nullptr);
}

Smp_Node *Smp_Node::get_prev_parental_node() const
{
    for (const Smp_Node *node = this; node; node = node->m_parent) {
        if (node->m_prev)
            return node->m_prev;
    }
    return nullptr;
}

Smp_Node *Smp_Node::get_next_visible() const
{
    Smp_Node *node = m_firstChild && !m_childless && get_expanded() ? m_firstChild : get_next_parental_node();
    while (node && node->m_hidden)
        node = node->get_next_parental_node();
    return node;
}

Smp_Node *Smp_Node::get_first_sibling() const
{
    if (m_parent)
        return m_parent->m_firstChild;
    if (m_tree && m_tree->first_root())
        return m_tree->first_root();
    Smp_Node *node = self();
    while (node->m_prev)
        node = node->m_prev;
    return node;
}

Smp_Node *Smp_Node::get_last_sibling() const
{
    if (m_parent)
        return m_parent->m_lastChild;
    if (m_tree && m_tree->get_last_root())
        return m_tree->get_last_root();
    Smp_Node *node = self();
    while (node->m_next)
        node = node->m_next;
    return node;
}

Smp_Node *Smp_Node::get_last_last_child() const
{
    Smp_Node *node = self();
    while (node->m_lastChild)
        node = node->m_lastChild;
    return node;
}

Smp_Node *Smp_Node::get_main_parent() const
{
    Smp_Node *node = self();
    while (node->m_parent)
        node = node->m_parent;
    return node;
}

int Smp_Node::get_children_count() const
{
    return m_lastChild ? m_lastChild->get_no() : 0;
}

int Smp_Node::get_no() const
{
    int no = 1;
    for (const Smp_Node *node = m_prev; node; node = node->m_prev)
        ++no;
    return no;
}

Smp_Node *Smp_Node::get_child_no(int no) const
{
    if (no < 1)
        return nullptr;
    Smp_Node *child = m_firstChild;
    while (child && --no > 0)
        child = child->m_next;
    return child;
}

bool Smp_Node::has_parent(const Smp_Node *ancestor) const
{
    for (const Smp_Node *node = m_parent; node; node = node->m_parent) {
        if (node == ancestor)
            return true;
    }
    return false;
}

bool Smp_Node::visible() const
{
    for (const Smp_Node *node = m_parent; node; node = node->m_parent) {
        if (!node->get_expanded())
            return false;
    }
    return true;
}

unsigned Smp_Node::get_level_connection(int level) const
{
    if (level > m_level)
        return 0;
    if (level == m_level)
        return m_firstChild && get_expanded() ? CONNECTION_MARK | CONNECTION_DOWN : CONNECTION_MARK;
    if (level == m_level - 1) {
        unsigned bits = CONNECTION_BRANCH;
        if (m_next)
            bits |= CONNECTION_DOWN;
        if (m_parent || m_prev)
            bits |= CONNECTION_UP;
        return bits;
    }
    const Smp_Node *ancestor = m_parent;
    while (ancestor && ancestor->m_level != level + 1)
        ancestor = ancestor->m_parent;
    if (ancestor && !ancestor->m_next)
        return 0;
    return CONNECTION_THROUGH;
}

void Smp_Node::expand()
{
    for (Smp_Node *node = this; node; node = node->m_parent)
        node->set_expanded(true);
}

void Smp_Node::change_state()
{
    if (!m_childless)
        set_expanded(!get_expanded());
}

void Smp_Node::show_all()
{
    for (Smp_Node *node = this; node; node = node->get_next())
        node->m_hidden = false;
}

VISIBLE_3_type Smp_Node::check_branch_visibility_3()
{
    // Backwards through the pre-order, every node comes after its children.
    for (Smp_Node *node = get_last_last_child();; node = node->get_prev()) {
        VISIBLE_3_type state = node->get_extern_visibility_3();
        for (const Smp_Node *child = node->m_firstChild; child; child = child->m_next)
            state = combine(state, child->get_visible_3());
        node->set_visible_3(state);
        if (node == this)
            return state;
    }
}
