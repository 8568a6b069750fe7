#pragma once

#include "engine/predicate/multi.h"
#include "foundation/trees/smp_node.h"

/// A row of the predicate panel: a member of a group, a fixed part of a compound predicate, or the empty row in which a
/// member is added. It only refers to its predicate, so the tree is built anew after each change of structure.
class PredicateNode final : public Smp_Node {
public:
    static constexpr int NoIndex = -1;

    PredicateNode(predicate::Predicate *rowPredicate, int memberIndex);

    predicate::Predicate *const predicate; ///< null for an empty row
    const predicate::Type type;
    const int index; ///< in the parent group; NoIndex for the root, parts and empty rows

    PredicateNode *getParent() const { return of(parent()); }
    PredicateNode *getFirstChild() const { return of(first_child()); }
    PredicateNode *getLastChild() const { return of(last_child()); }
    PredicateNode *getNextSibling() const { return of(next_sibling()); }
    PredicateNode *getPrevSibling() const { return of(prev_sibling()); }
    PredicateNode *getNext() const { return of(get_next()); }
    PredicateNode *getPrev() const { return of(get_prev()); }
    PredicateNode *getNextParentalNode() const { return of(get_next_parental_node()); }
    void addLastChild(std::unique_ptr<PredicateNode> node) { add_last_child(node.release()); }

    bool isEmpty() const { return !predicate; }
    bool isMember() const { return index != NoIndex; }
    /// Only these have a colour and may take their objects' children along.
    bool isTopLevelMember() const { return isMember() && level() == 1; }
    /// Its own switch and those of all its ancestors are on. True for null, the parent of the root.
    static bool isActive(const PredicateNode *node);

    predicate::Multi *getIfMultiPredicate() const;
    predicate::Multi *getParentPredicate() const;
    /// The group of a row that lies inside a nested one; null at the top level.
    predicate::Multi *getNestedGroup() const;
    /// Whether the row shows the AND or OR that joins it to the rows above.
    bool canShowBoolHint() const;
    /// Whether the row or one of its ancestors holds the group.
    bool isParentSelected(const predicate::Multi *group) const;
    /// The first row, from this one on, that holds the predicate.
    PredicateNode *find(const predicate::Predicate *wanted);

    static PredicateNode *of(Smp_Node *node) { return static_cast<PredicateNode *>(node); }
};

/// The rows of a predicate and of all that it holds, expanded.
std::unique_ptr<PredicateNode> createPredicateBranch(predicate::Predicate &predicate,
                                                     int index = PredicateNode::NoIndex);
