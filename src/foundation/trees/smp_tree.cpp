#include "foundation/trees/smp_tree.h"

Smp_Node *Smp_Tree::add_root(Smp_Node *node)
{
    return node->link(this, nullptr, m_lastRoot, nullptr, 0);
}

Smp_Node *Smp_Tree::add_first_root(Smp_Node *node)
{
    return node->link(this, nullptr, nullptr, m_firstRoot, 0);
}

void Smp_Tree::del_all_nodes()
{
    begin_update();
    while (m_firstRoot)
        delete m_firstRoot;
    end_update();
}

void Smp_Tree::show_all()
{
    if (m_firstRoot)
        m_firstRoot->show_all();
}

void Smp_Tree::sort(const Smp_Node::Compare &compare)
{
    for (Smp_Node *root = m_firstRoot; root; root = root->next_sibling())
        root->sort_branch(compare, true);
}

void Smp_Tree::sort_stable(const Smp_Node::Less &less)
{
    for (Smp_Node *root = m_firstRoot; root; root = root->next_sibling())
        root->sort_branch_stable(less, true);
}

void Smp_Tree::end_update()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        calc_size();
}

std::uint32_t Smp_Tree::calc_size()
{
    m_count = 0;
    for (const Smp_Node *node = m_firstRoot; node; node = node->get_next())
        ++m_count;
    m_countIsStale = false;
    return m_count;
}

void Smp_Tree::count_out(std::uint32_t branchSize)
{
    if (m_updateDepth > 0)
        return;
    if (m_countIsStale && branchSize > 1)
        calc_size();
    else
        m_count -= branchSize;
}
