#pragma once

#include "foundation/trees/smp_node.h"
#include "platform/core/collation.h"

namespace library {

/// A row of the library window: one of the two libraries, a group or an item. All nodes of its tree are of this class.
template <class Item>
class LibraryNode final : public Smp_Node {
public:
    explicit LibraryNode(QString caption = {}, Item *item = nullptr)
        : item(item)
        , caption(std::move(caption))
    {
    }

    const QString &displayName() const { return item ? item->name : caption; }

    static LibraryNode *of(Smp_Node *node) { return static_cast<LibraryNode *>(node); }

    /// Orders by display name, without case, as the user's language does.
    static Compare comparator()
    {
        return [collator = platform::userCollator(Qt::CaseInsensitive)](Smp_Node *const *a, Smp_Node *const *b) {
            return collator.compare(of(*a)->displayName(), of(*b)->displayName());
        };
    }

    Item *item;      ///< the library's; null for the other rows
    QString caption; ///< of a row without an item
};

} // namespace library
