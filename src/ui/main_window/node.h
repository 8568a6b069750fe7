// The rows of the main window. A node only refers to its group or object: whoever replaces or recomputes a group
// renews its nodes at once.
#pragma once

#include "engine/objects/argb.h"
#include "engine/objects/object_id.h"
#include "foundation/trees/smp_node.h"

#include <QString>

#include <span>

namespace model {
class Group;
class SingleObject;
} // namespace model

/// On its own, the root. Every node of its tree is a Node.
class Node : public Smp_Node {
public:
    enum class Type { None, PredicateGroup, ListGroup, Object, Text };

    virtual QString getName() const { return {}; }
    virtual QString getGuid() const { return {}; }
    virtual Type getType() const { return Type::None; }

    /// Whether the row's group is open in an editor. Setting it marks the whole branch.
    bool getCurrentlyEdited() const { return m_currentlyEdited; }
    void setCurrentlyEdited(bool edited);

    Node *getParent() const { return of(parent()); }
    Node *getRoot() const { return of(get_root()); }
    Node *getFirstChild() const { return of(first_child()); }
    Node *getFirstSibling() const { return of(get_first_sibling()); }
    Node *getPrevSibling() const { return of(prev_sibling()); }
    Node *getNextSibling() const { return of(next_sibling()); }
    Node *getPrev() const { return of(get_prev()); }
    Node *getNext() const { return of(get_next()); }
    int getLevel() const { return level(); }
    /// Both count from 0.
    Node *getChild(int index) const { return index < 0 ? nullptr : of(get_child_no(index + 1)); }
    int getIndex() const { return get_no() - 1; }

    // The tree takes the node over.
    void addFirstChild(Node *node) { add_first_child(node); }
    void addLastChild(Node *node) { add_last_child(node); }
    void addPrev(Node *node) { add_prev(node); }
    void addNext(Node *node) { add_next(node); }
    void removePrevNextLinks() { remove_prev_next_links(); }

    /// The expanded and the checked mark.
    void copyMarksFrom(const Node &other);

    static Node *of(Smp_Node *node) { return static_cast<Node *>(node); }

private:
    bool m_currentlyEdited = false;
};

/// Its one child is a TextNode, under which stand the group's objects.
class GroupNode final : public Node {
public:
    GroupNode(const model::Group *group, bool createChildren);

    QString getName() const override;
    Type getType() const override;

    const model::Group *getGroup() const { return m_group; }
    std::span<const objects::Argb> getColors() const;
    objects::ObjectIds getObjectIds() const;
    std::size_t getObjectsCount() const;

    /// The new text row keeps the marks of the old one. False without a group.
    bool recreateChildNodes();

private:
    const model::Group *m_group;
};

/// The summary of a group's selector.
class TextNode final : public Node {
public:
    explicit TextNode(QString text)
        : m_text(std::move(text))
    {
    }

    QString getName() const override { return m_text; }
    Type getType() const override { return Type::Text; }

private:
    QString m_text;
};

/// There may be millions of these, so the members are ordered to fill the padding of the base.
class SingleObjectNode final : public Node {
public:
    SingleObjectNode(const model::SingleObject *object, int ordinal)
        : m_ordinal(ordinal)
        , m_object(object)
    {
    }

    QString getName() const override;
    QString getGuid() const override;
    Type getType() const override { return Type::Object; }

    objects::ObjectId getId() const;
    objects::Argb getColor() const;
    /// Its place in the group, from 1.
    int ordinal() const { return m_ordinal; }

private:
    int m_ordinal;
    const model::SingleObject *m_object;
};

/// The node itself or its nearest ancestor that is a group; null when there is none.
GroupNode *groupNodeOf(Node *node);

/// From 1, among the siblings.
int getNodeOrdinalIndex(const Node &node);
/// "2.3" for the third object of the second group. Empty for null and for a text row.
QString generateNodeOrdinalNumber(const Node *node);
