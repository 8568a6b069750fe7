/*
 * Maintains the node tree that the grid shows: under one root stands a node for each group, whose
 * first child is its text node, with further rows below that. A map from group name to node serves
 * the lookups and has to change together with the tree, so inserting, replacing and deleting
 * update both, while a rename needs recreateGroupNodeMap afterwards. Moves change only the order
 * of siblings and leave the map alone. The functions that take lists accept null entries for
 * unknown names.
 */
#include "ui/main_window/groups_tree.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

void GroupsTree::recreateGroupsTree(const Groups &groups)
{
    delAllNodes();
    // Inserting does nothing without a root, so the root comes first. The index -1 then appends
    // each group, which keeps the order of the manager.
    addRoot(new Node);
    for (const auto &group : groups)
        insertGroupNode(group.get(), -1);
}

void GroupsTree::delAllNodes()
{
    // The map is emptied first so that it does not point at deleted nodes.
    m_groupNodes.clear();
    del_all_nodes();
}

GroupsTree::GroupNodes GroupsTree::groupNodes() const
{
    GroupNodes nodes;
    for (Node *node = getRoot() ? getRoot()->getFirstChild() : nullptr; node; node = node->getNextSibling()) {
        if (auto *group = dynamic_cast<GroupNode *>(node))
            nodes.push_back(group);
    }
    return nodes;
}

void GroupsTree::recreateGroupNodeMap()
{
    m_groupNodes.clear();
    for (GroupNode *node : groupNodes())
        m_groupNodes[node->getName()] = node;
}

GroupNode *GroupsTree::findGroupNode(const QString &name) const
{
    const auto found = m_groupNodes.find(name);
    return found == m_groupNodes.end() ? nullptr : found->second;
}

GroupsTree::GroupNodes GroupsTree::findGroupNodes(const QStringList &names) const
{
    GroupNodes nodes;
    // An unknown name yields a null entry, so the result has as many entries as there are names.
    for (const QString &name : names)
        nodes.push_back(findGroupNode(name));
    return nodes;
}

int GroupsTree::recreateGroupsChildNodes(const GroupNodes &nodes)
{
    int count = 0;
    for (GroupNode *node : nodes)
        count += recreateGroupChildNodes(node) ? 1 : 0;
    return count;
}

GroupNode *GroupsTree::insertGroupNode(const model::Group *group, int index)
{
    if (!group || !getRoot())
        return nullptr;
    auto *node = new GroupNode(group, /*createChildren=*/true);
    // The new node takes the place at index and pushes the rest back: with three groups, 1 makes
    // it the second. If there is no child at that index, it goes last.
    if (Node *next = getRoot()->getChild(index))
        next->addPrev(node);
    else
        getRoot()->addLastChild(node);
    return m_groupNodes[node->getName()] = node;
}

GroupNode *GroupsTree::replaceGroupNode(GroupNode *old, const model::Group *group)
{
    // The old node must have its text row, because the marks of that row are copied below.
    if (!old || !group || !dynamic_cast<TextNode *>(old->getFirstChild()))
        return nullptr;
    auto *node = new GroupNode(group, /*createChildren=*/true);
    old->addNext(node);
    node->copyMarksFrom(*old);
    node->setCurrentlyEdited(old->getCurrentlyEdited());
    node->getFirstChild()->copyMarksFrom(*old->getFirstChild());
    // The old node goes before the new one is entered in the map. Under the same name, the new
    // entry would overwrite the old one, and deleteGroupNode, finding no entry for the old node,
    // would leave it in the tree.
    deleteGroupNode(old);
    return m_groupNodes[node->getName()] = node;
}

GroupNode *GroupsTree::replaceGroupNode(const QString &name, const model::Group *group)
{
    return replaceGroupNode(findGroupNode(name), group);
}

bool GroupsTree::deleteGroupNode(GroupNode *node)
{
    // Not by name: its group may have another one by now, or be gone.
    if (std::erase_if(m_groupNodes, [node](const auto &entry) { return entry.second == node; }) == 0)
        return false;
    delete node;
    return true;
}

int GroupsTree::deleteGroupNodes(const GroupNodes &nodes)
{
    int count = 0;
    for (GroupNode *node : nodes)
        count += deleteGroupNode(node) ? 1 : 0;
    return count;
}

int GroupsTree::moveGroupNode(GroupNode *node, int delta)
{
    if (!node)
        return 0;
    const bool up = delta < 0;
    Node *lastPassed = node;
    int moved = 0;
    // Walks one sibling at a time and stops at the edge: the second node with a delta of -3 passes
    // one sibling and returns -1.
    for (; moved != delta; moved += up ? -1 : 1) {
        Node *sibling = up ? lastPassed->getPrevSibling() : lastPassed->getNextSibling();
        if (!sibling)
            break;
        lastPassed = sibling;
    }
    if (moved != 0)
        lastPassed->move_to_as(node, up ? ADDND_PREV : ADDND_NEXT);
    return moved;
}

int GroupsTree::moveGroupNodes(const GroupNodes &nodes, int delta)
{
    // Positions count in the direction of travel, so the node in front has the highest.
    const int direction = delta < 0 ? -1 : 1;
    std::map<int, GroupNode *, std::greater<>> byPosition;
    for (GroupNode *node : nodes) {
        if (node)
            byPosition[node->getIndex() * direction] = node;
    }

    int count = 0;
    std::optional<int> inFront;
    for (const auto &[position, node] : byPosition) {
        // A node stops right behind the one in front, so the nodes keep their order. Moving
        // indexes 0 and 1 up by 1, the first cannot move and the second has 0 - (-1) - 1 = 0
        // places, so both stay.
        const int places = inFront ? std::min(*inFront - position - 1, std::abs(delta)) : std::abs(delta);
        const int moved = std::abs(moveGroupNode(node, places * direction));
        inFront = position + moved;
        count += moved != 0 ? 1 : 0;
    }
    return count;
}

std::pair<std::vector<Node *>, std::vector<Node *>> GroupsTree::branchRows(bool expanded) const
{
    std::vector<Node *> groups;
    std::vector<Node *> texts;
    for (GroupNode *group : groupNodes()) {
        Node *text = group->getFirstChild();
        if (text && group->get_expanded() == expanded)
            groups.push_back(group);
        // A text row counts only if it is visible, with its group expanded, and has rows of its
        // own to show or hide.
        if (text && group->get_expanded() && text->getFirstChild() && text->get_expanded() == expanded)
            texts.push_back(text);
    }
    return {groups, texts};
}

std::vector<Node *> GroupsTree::expandableNodes() const
{
    const auto [groups, texts] = branchRows(false);
    // Expanding goes from the outside in: text rows get their turn only when no group is left to
    // expand.
    return groups.empty() ? texts : groups;
}

std::vector<Node *> GroupsTree::collapsibleNodes() const
{
    const auto [groups, texts] = branchRows(true);
    // Collapsing goes the other way, with open text rows before the groups that hold them.
    return texts.empty() ? groups : texts;
}
