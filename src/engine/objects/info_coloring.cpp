// Colouring the model by the colours of a composite predicate's children.
#include "engine/objects/info.h"

#include "engine/objects/object_tree.h"
#include "engine/predicate/multi.h"

namespace objects {
namespace {

using ColorTree = cpp::ObjectTree<predicate::Color>;

/// That of the nearest ancestor which passes its colour on.
predicate::Color inheritedColor(const ColorTree::Node &node)
{
    for (const ColorTree::Node *ancestor = node.parent; ancestor; ancestor = ancestor->parent) {
        if (ancestor->data.withChildren)
            return ancestor->data;
    }
    return predicate::Color();
}

} // namespace

predicate::Color Info::getPredicateObjectColor(ObjectId id, const predicate::Multi &multi)
{
    for (int index = multi.getCount() - 1; index >= 0; --index) {
        const predicate::Predicate &child = *multi.getPredicate(index);
        if (child.hasColor() && child.isActive(false) && child.evaluate(id).matched)
            return child.color;
    }
    return predicate::Color();
}

void Info::setPredicateObjectsColor(const predicate::Multi *multi) const
{
    if (multi) {
        const auto setColor = [this](ObjectId id, Argb color) { internalSetObjectColor(id, color); };
        setObjectsColorWithFunction(*multi, setColor, viewer::deactivate_color);
    }
    invalidateView();
}

void Info::setObjectsColorWithFunction(const predicate::Multi &multi, const SetColorFunction &setColor,
                                       const RemoveColorFunction &removeColor) const
{
    ColorTree tree(m_pluginId);
    ColorTree::BFS_iterator nodes;

    for (nodes.begin(&tree.root()); !nodes.end(); nodes.next()) {
        ColorTree::Node &node = nodes.current();
        // The root is no object, and a colour given to it would go to every object.
        if (node.parent)
            node.data = getPredicateObjectColor(node.id, multi);
        removeColor(m_pluginId, node.id, BothColorKinds, 1);
    }

    // Parents come first, so an inherited colour is passed on in turn.
    for (nodes.begin(&tree.root()); !nodes.end(); nodes.next()) {
        ColorTree::Node &node = nodes.current();
        if (node.data.isDefault())
            node.data = inheritedColor(node);
        if (!node.data.isDefault())
            setColor(node.id, node.data.value);
    }
}

} // namespace objects
