/*
 * Builds the rows below a group and answers questions about any row by reading the model through
 * plain pointers. A group row has one text row, and the object rows hang under that, so walks up
 * from an object pass through the text row. Without a group or object the getters give empty
 * values, and such a group row counts as type None.
 */
#include "ui/main_window/node.h"

#include "engine/model/group.h"

#include <QStringList>

void Node::setCurrentlyEdited(bool edited)
{
    // The walk starts at this node and stays within its branch, so siblings keep their mark.
    for (Node *node = this; node; node = of(node->get_next_in_branch(this)))
        node->m_currentlyEdited = edited;
}

void Node::copyMarksFrom(const Node &other)
{
    set_expanded(other.get_expanded());
    set_checked(other.is_checked());
}

GroupNode::GroupNode(const model::Group *group, bool createChildren)
    : m_group(group)
{
    // Without this the row stays childless until recreateChildNodes() is called.
    if (createChildren)
        recreateChildNodes();
}

QString GroupNode::getName() const
{
    return m_group ? m_group->getName() : QString();
}

Node::Type GroupNode::getType() const
{
    if (!m_group)
        return Type::None;
    return m_group->getSelectorMode() == predicate::Mode::Custom ? Type::PredicateGroup : Type::ListGroup;
}

std::span<const objects::Argb> GroupNode::getColors() const
{
    return m_group ? m_group->getColors() : std::span<const objects::Argb>();
}

objects::ObjectIds GroupNode::getObjectIds() const
{
    return m_group ? m_group->getObjectIds() : objects::ObjectIds();
}

std::size_t GroupNode::getObjectsCount() const
{
    return m_group ? m_group->getObjectsCount() : 0;
}

bool GroupNode::recreateChildNodes()
{
    if (!m_group)
        return false;
    // The new text row is made before the old one is deleted, because it copies the marks from it.
    // Marks of the object rows are lost, and pointers to the old rows are dead after
    // del_all_children().
    auto text = std::make_unique<TextNode>(m_group->getSelectorText());
    if (const Node *previous = getFirstChild())
        text->copyMarksFrom(*previous);
    del_all_children();

    int ordinal = 0;
    addFirstChild(text.release());
    for (const model::SingleObject &object : m_group->getObjects())
        getFirstChild()->addLastChild(new SingleObjectNode(&object, ++ordinal));
    // New rows start unmarked, so the group's mark is spread over the branch again.
    if (getCurrentlyEdited())
        setCurrentlyEdited(true);
    return true;
}

QString SingleObjectNode::getName() const
{
    return m_object ? m_object->getName() : QString();
}

QString SingleObjectNode::getGuid() const
{
    return m_object ? m_object->getGuid() : QString();
}

objects::ObjectId SingleObjectNode::getId() const
{
    return m_object ? m_object->getId() : 0;
}

objects::Argb SingleObjectNode::getColor() const
{
    return m_object ? m_object->getColor() : objects::NoColor;
}

GroupNode *groupNodeOf(Node *node)
{
    // The cast relies on GroupNode being the only class that returns these two types. A group row
    // without a group is of type None and is passed over.
    for (; node; node = node->getParent()) {
        if (const Node::Type type = node->getType();
            type == Node::Type::PredicateGroup || type == Node::Type::ListGroup)
            return static_cast<GroupNode *>(node);
    }
    return nullptr;
}

int getNodeOrdinalIndex(const Node &node)
{
    // An object row answers with its stored number, which spares counting its siblings.
    const auto *object = dynamic_cast<const SingleObjectNode *>(&node);
    return object ? object->ordinal() : node.getIndex() + 1;
}

QString generateNodeOrdinalNumber(const Node *node)
{
    if (!node || node->getType() == Node::Type::Text)
        return {};
    QStringList indexes;
    // The third object of the second group gives "3", its text row is skipped, the group at index
    // 1 gives "2", and the root ends the loop: "2.3". The root itself gives an empty string.
    for (; node->getParent(); node = node->getParent()) {
        if (node->getType() != Node::Type::Text)
            indexes.prepend(QString::number(getNodeOrdinalIndex(*node)));
    }
    return indexes.join(u'.');
}
