/*
 * Turns a predicate and all that it holds into a branch of rows, and answers questions about a row
 * from its place in that branch. Members carry their index in the group, while parts and empty
 * rows have none. The checks on level, siblings and ancestors only read the branch and the
 * predicates behind it.
 */
#include "ui/editor/predicate_node.h"

#include "engine/predicate/classification.h"
#include "engine/predicate/property.h"
#include "engine/predicate/style.h"

using namespace predicate;

namespace {

/// From the general to the particular, which is not the order in which they are stored.
std::vector<Predicate *> partsOf(Predicate &whole)
{
    if (auto *property = dynamic_cast<Property *>(&whole))
        return {&property->set, &property->name, &property->value};
    if (auto *style = dynamic_cast<Style *>(&whole))
        return {&style->set, &style->name};
    if (auto *property = dynamic_cast<StyleProperty *>(&whole))
        return {&property->set, &property->name, &property->value};
    if (auto *classification = dynamic_cast<Classification *>(&whole))
        return {&classification->name, &classification->reference};
    return {};
}

} // namespace

PredicateNode::PredicateNode(Predicate *rowPredicate, int memberIndex)
    : predicate(rowPredicate)
    , type(rowPredicate ? rowPredicate->getType() : Type::None)
    , index(memberIndex)
{
    // A rebuild thus opens every branch again, those that were collapsed too.
    set_expanded(true);
}

bool PredicateNode::isActive(const PredicateNode *node)
{
    for (; node; node = node->getParent()) {
        // The test for an empty row comes first, since such a row has no predicate to ask.
        if (node->isEmpty() || !node->predicate->isActive(/*onlySelf=*/true))
            return false;
    }
    return true;
}

Multi *PredicateNode::getIfMultiPredicate() const
{
    return dynamic_cast<Multi *>(predicate);
}

Multi *PredicateNode::getParentPredicate() const
{
    return parent() ? getParent()->getIfMultiPredicate() : nullptr;
}

Multi *PredicateNode::getNestedGroup() const
{
    return level() > 1 ? getParentPredicate() : nullptr;
}

bool PredicateNode::canShowBoolHint() const
{
    // The empty row that closes the root's branch has no next sibling. With three members, only
    // the second and the third show the hint.
    return prev_sibling() && next_sibling() &&
           (getParent()->type == Type::Include || getParent()->type == Type::Exclude);
}

bool PredicateNode::isParentSelected(const Multi *group) const
{
    // Without the test for a null group, every empty row would match it by its own null predicate.
    for (const PredicateNode *node = this; node && group; node = node->getParent()) {
        if (node->predicate == group)
            return true;
    }
    return false;
}

PredicateNode *PredicateNode::find(const Predicate *wanted)
{
    PredicateNode *node = this;
    // Ends with null when nothing matches. A null `wanted` stops at the first empty row.
    while (node && node->predicate != wanted)
        node = node->getNext();
    return node;
}

std::unique_ptr<PredicateNode> createPredicateBranch(Predicate &predicate, int index)
{
    auto node = std::make_unique<PredicateNode>(&predicate, index);
    // The root is no member, so it keeps its empty row at any count. A nested group has one with 0
    // or 1 members and none from 2 on.
    if (Multi *group = node->getIfMultiPredicate()) {
        for (int member = 0; member < group->getCount(); ++member)
            node->addLastChild(createPredicateBranch(*group->getPredicate(member), member));
        // A nested group asks for members until it has something to join.
        if (!node->isMember() || group->getCount() < 2)
            node->addLastChild(std::make_unique<PredicateNode>(nullptr, PredicateNode::NoIndex));
    }
    for (Predicate *part : partsOf(predicate))
        node->addLastChild(createPredicateBranch(*part));
    return node;
}
