#pragma once

#include "foundation/trees/smp_node.h"

/// Walks a branch of `Node`s in pre-order:
///
///     for (Smp_Node_Iterator<Row> rows(top); rows.current(); rows.next())
template <class Node = Smp_Node, class Base = Smp_Node>
class Smp_Node_Iterator {
public:
    /// Starts at `start`, which is not filtered. `withSiblings` adds the branches of the siblings after it.
    explicit Smp_Node_Iterator(Base *start, bool withSiblings = false)
        : m_current(start)
        , m_top(start && withSiblings ? start->parent() : start)
    {
    }
    virtual ~Smp_Node_Iterator() = default;

    /// Null once the walk has ended.
    Node *current() const { return static_cast<Node *>(m_current); }

    Node *next()
    {
        while (m_current) {
            m_current = m_current->get_next_in_branch(m_top);
            if (m_current && is_valid_curr_node())
                break;
        }
        return current();
    }

protected:
    /// False steps over the current node, but not over its children.
    virtual bool is_valid_curr_node() { return true; }

private:
    Smp_Node *m_current;
    const Smp_Node *m_top; ///< null for the whole forest
};
