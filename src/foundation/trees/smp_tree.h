#pragma once

#include "foundation/trees/smp_node.h"

/// Owns a forest of nodes and keeps their count.
class Smp_Tree {
public:
    Smp_Tree() = default;
    Smp_Tree(const Smp_Tree &) = delete;
    Smp_Tree &operator=(const Smp_Tree &) = delete;
    virtual ~Smp_Tree() { del_all_nodes(); }

    /// The number of nodes in all branches.
    std::uint32_t count() const { return m_count; }
    Smp_Node *first_root() const { return m_firstRoot; }
    Smp_Node *get_last_root() const { return m_lastRoot; }
    /// The node's last child; for null, the last root.
    Smp_Node *tree_get_last_child(const Smp_Node *node) const { return node ? node->last_child() : m_lastRoot; }

    /// Both take over a detached node with its branch, and return it.
    Smp_Node *add_root(Smp_Node *node);
    Smp_Node *add_first_root(Smp_Node *node);
    void del_all_nodes();

    void show_all();
    /// Both sort every level below the roots; the roots keep their order.
    void sort(const Smp_Node::Compare &compare);
    void sort_stable(const Smp_Node::Less &less);

    /// Between these, which nest, removals are not counted; the last end_update() counts anew.
    void begin_update() { ++m_updateDepth; }
    void end_update();
    /// Counts the nodes anew.
    std::uint32_t calc_size();

private:
    friend class Smp_Node;

    void count_out(std::uint32_t branchSize);

    Smp_Node *m_firstRoot = nullptr;
    Smp_Node *m_lastRoot = nullptr;
    std::uint32_t m_count = 0;
    std::uint32_t m_updateDepth = 0;
    bool m_countIsStale = false; ///< nodes have left without being counted out
};
