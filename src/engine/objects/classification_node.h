#pragma once

#include "foundation/trees/smp_node.h"

#include <cstddef>
#include <utility>

namespace classification {

/// A classification or a reference in the iterator's forest. Its level is kept within the iterator's depth limit.
template <class Data>
class Node : public Smp_Node {
public:
    Node(Data nodeData, std::size_t nodeSerial)
        : data(std::move(nodeData))
        , serial(nodeSerial)
    {
    }

    Node *parentNode() const { return static_cast<Node *>(parent()); }

    const Data data;
    const std::size_t serial; ///< rises from each node made to the next, and so from each sibling to the next
    const Node *root = this;  ///< the classification at the top of the tree
    bool marked = false;      ///< lies on a chain of the current object

    // The marked part of the forest, valid only while the node is marked: its marked children in tree order.
    Node *firstMarked = nullptr;
    Node *lastMarked = nullptr;
    Node *nextMarked = nullptr;
};

} // namespace classification
