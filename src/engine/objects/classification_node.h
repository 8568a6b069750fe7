#pragma once

#include "foundation/trees/smp_node.h"

#include <cstddef>
#include <utility>

namespace classification {

/// A classification or a reference in the iterator's forest.
template <class Data>
class Node : public Smp_Node {
public:
    Node(Data nodeData, std::size_t nodeSerial)
        : data(std::move(nodeData))
        , serial(nodeSerial)
    {
    }

    Node *parentNode() const { return static_cast<Node *>(parent()); }

    /// Tree order, without a walk over the nodes in between.
    bool precedes(const Node *other) const
    {
        const Node *a = this;
        const Node *b = other;
        while (a->level() > b->level())
            a = a->parentNode();
        while (b->level() > a->level())
            b = b->parentNode();
        if (a == b)
            return level() < other->level();
        while (a->parent() != b->parent()) {
            a = a->parentNode();
            b = b->parentNode();
        }
        return a->serial < b->serial;
    }

    const Data data;
    const std::size_t serial; ///< rises from each sibling to the next
    bool marked = false;      ///< lies on a chain of the current object
};

} // namespace classification
