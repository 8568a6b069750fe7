/*
 * Reduces the chosen rows to what commands, action states and the status bar need. splitByGroup()
 * gathers the rows by their group, and both getObjectIds() and ChoiceSummary build on its result.
 * A chosen group row or text row stands for the whole group, so its object rows then add no
 * further objects.
 */
#include "ui/main_window/chosen_nodes.h"

#include <algorithm>

namespace {

bool isListedObject(Node &node)
{
    // The type is checked first, so rows other than objects give false without a look at their
    // group.
    const GroupNode *group = node.getType() == Node::Type::Object ? groupNodeOf(&node) : nullptr;
    return group && group->getType() == Node::Type::ListGroup;
}

objects::ObjectIds unionOf(const std::vector<ChosenInGroup> &choices)
{
    objects::ObjectIds ids;
    for (const ChosenInGroup &chosen : choices) {
        const objects::ObjectIds more = chosen.isWhole() ? chosen.node->getObjectIds() : chosen.objectRowIds();
        ids.insert(ids.end(), more.begin(), more.end());
    }
    // The ids may already be in order, as with one group whose ids ascend, and then the sort is
    // saved. unique() needs the order, since it drops only adjacent duplicates: 2, 5 and 3, 5
    // become 2, 3, 5, 5 and then 2, 3, 5.
    if (!std::ranges::is_sorted(ids))
        std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

} // namespace

objects::ObjectIds ChosenInGroup::objectRowIds() const
{
    objects::ObjectIds ids(objectRows.size());
    std::ranges::transform(objectRows, ids.begin(), &SingleObjectNode::getId);
    return ids;
}

std::vector<ChosenInGroup> splitByGroup(const Nodes &nodes)
{
    std::vector<ChosenInGroup> choices;
    for (Node *node : nodes) {
        GroupNode *group = groupNodeOf(node);
        if (!group)
            continue;
        // Only the last entry is compared, which relies on the rows of a group being adjacent, as
        // they are in row order. With shuffled rows a group would get several entries.
        if (choices.empty() || choices.back().node != group)
            choices.push_back({.node = group});
        if (node == group)
            choices.back().groupRow = true;
        else if (node->getType() == Node::Type::Text)
            choices.back().textRow = true;
        else
            choices.back().objectRows.push_back(static_cast<SingleObjectNode *>(node));
    }
    return choices;
}

objects::ObjectIds getObjectIds(const Nodes &nodes)
{
    return unionOf(splitByGroup(nodes));
}

bool canAssignColor(Node &node)
{
    const auto *group = dynamic_cast<GroupNode *>(&node);
    // A group qualifies by having a list of colours that isn't empty, even if they are all
    // NoColor; canRemoveColor() asks for a real one among them.
    return group ? !group->getColors().empty() : isListedObject(node);
}

bool canRemoveColor(Node &node)
{
    if (const auto *group = dynamic_cast<GroupNode *>(&node))
        return std::ranges::any_of(group->getColors(), [](objects::Argb color) { return color != objects::NoColor; });
    // The first test must stay in front: it establishes that the node is an object row, which the
    // cast relies on.
    return isListedObject(node) && static_cast<SingleObjectNode &>(node).getColor() != objects::NoColor;
}

ChoiceSummary::ChoiceSummary(const Nodes &nodes)
{
    const std::vector<ChosenInGroup> choices = splitByGroup(nodes);
    for (const ChosenInGroup &chosen : choices) {
        if (chosen.groupRow)
            groups.push_back(chosen.node);
        textCount += chosen.textRow ? 1 : 0;
        objectCount += chosen.objectRows.size();
    }
    // One whole group can give its count directly, without its ids being collected and sorted.
    // Several groups may share objects, so there the union has to be built: 2, 5 and 3, 5 count as
    // 3, not 4.
    const bool isOneWholeGroup = choices.size() == 1 && choices.front().isWhole();
    matchingCount = isOneWholeGroup ? choices.front().node->getObjectsCount() : unionOf(choices).size();

    const auto anyPasses = [&](bool (*test)(Node &)) {
        return std::ranges::any_of(nodes, [test](Node *node) { return test(*node); });
    };
    // The `::` below is needed because the members of the same name hide the free functions.
    hasListedObject = anyPasses(isListedObject);
    canAssignColor = anyPasses(::canAssignColor);
    canRemoveColor = anyPasses(::canRemoveColor);
}
