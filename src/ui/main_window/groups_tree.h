#pragma once

#include "foundation/trees/smp_tree.h"
#include "ui/main_window/node.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

/// The rows of the groups, changed in place so that those that survive keep their marks.
///
/// A null node and an unknown name are passed over. What takes several answers how many it handled.
class GroupsTree : public Smp_Tree {
public:
    using Groups = std::vector<std::unique_ptr<const model::Group>>;
    using GroupNodes = std::vector<GroupNode *>;

    explicit GroupsTree(const Groups &groups) { recreateGroupsTree(groups); }

    /// Does not touch the groups of the old nodes, which may be gone.
    void recreateGroupsTree(const Groups &groups);
    Node *getRoot() const { return Node::of(first_root()); }
    void addRoot(Node *node) { add_root(node); }
    void delAllNodes();
    /// In display order.
    GroupNodes groupNodes() const;

    /// To be called after a group got another name.
    void recreateGroupNodeMap();
    GroupNode *findGroupNode(const QString &name) const;
    /// One entry for each name.
    GroupNodes findGroupNodes(const QStringList &names) const;

    int recreateRootChildNodes() { return recreateGroupsChildNodes(groupNodes()); }
    static bool recreateGroupChildNodes(GroupNode *node) { return node && node->recreateChildNodes(); }
    bool recreateGroupChildNodes(const QString &name) { return recreateGroupChildNodes(findGroupNode(name)); }
    static int recreateGroupsChildNodes(const GroupNodes &nodes);
    int recreateGroupsChildNodes(const QStringList &names) { return recreateGroupsChildNodes(findGroupNodes(names)); }

    /// An invalid index appends.
    GroupNode *insertGroupNode(const model::Group *group, int index);
    /// The new node takes the old one's place and marks.
    GroupNode *replaceGroupNode(GroupNode *old, const model::Group *group);
    GroupNode *replaceGroupNode(const QString &name, const model::Group *group);

    bool deleteGroupNode(GroupNode *node);
    bool deleteGroupNode(const QString &name) { return deleteGroupNode(findGroupNode(name)); }
    int deleteGroupNodes(const GroupNodes &nodes);
    int deleteGroupNodes(const QStringList &names) { return deleteGroupNodes(findGroupNodes(names)); }

    /// Up for a negative delta. Answers by how many places it moved, with the delta's sign.
    static int moveGroupNode(GroupNode *node, int delta);
    int moveGroupNode(const QString &name, int delta) { return moveGroupNode(findGroupNode(name), delta); }
    /// None passes another: they pile up at the end of the list.
    static int moveGroupNodes(const GroupNodes &nodes, int delta);
    int moveGroupNodes(const QStringList &names, int delta) { return moveGroupNodes(findGroupNodes(names), delta); }

    template <class Nodes>
    void setExpanded(const Nodes &nodes, bool expanded)
    {
        for (Node *node : nodes) {
            if (holds(node))
                node->set_expanded(expanded);
        }
    }

    template <class Nodes>
    void setChecked(const Nodes &nodes, bool checked)
    {
        for (Node *node : nodes) {
            if (holds(node))
                node->set_checked(checked);
        }
    }

    void setExpandedGroupNodes(const QStringList &names, bool on) { setExpanded(findGroupNodes(names), on); }
    void setCheckedGroupNodes(const QStringList &names, bool on) { setChecked(findGroupNodes(names), on); }

    /// The topmost level of collapsed rows with children, and the deepest level of expanded ones. Neither walks the
    /// object rows.
    std::vector<Node *> expandableNodes() const;
    std::vector<Node *> collapsibleNodes() const;

private:
    bool holds(const Node *node) const { return node && node->tree() == this; }
    /// The group rows in that state, and the text rows in it that are shown and have children.
    std::pair<std::vector<Node *>, std::vector<Node *>> branchRows(bool expanded) const;

    std::map<QString, GroupNode *> m_groupNodes;
};
