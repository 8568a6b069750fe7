// Colouring the model by the colours of a composite predicate's children.
#include "engine/objects/info.h"

#include "engine/objects/object_tree.h"
#include "engine/predicate/multi.h"
#include "engine/text/regex.h"

namespace objects {
namespace {

struct Colors {
    predicate::Color own;
    predicate::Color passedOn; ///< that of the nearest of the object and its ancestors which passes its colour on
};

using ColorTree = cpp::ObjectTree<Colors>;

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

    // Removing a colour again does no harm.
    utils::repeatWhileExpressionsAreGivenUp([&] {
        for (nodes.begin(&tree.root()); !nodes.end(); nodes.next()) {
            ColorTree::Node &node = nodes.current();
            // The root is no object, and a colour given to it would go to every object.
            if (node.parent)
                node.data.own = getPredicateObjectColor(node.id, multi);
            removeColor(m_pluginId, node.id, BothColorKinds, 1);
        }
    });

    // Parents come first, so each object finds what its parent passes on.
    for (nodes.begin(&tree.root()); !nodes.end(); nodes.next()) {
        ColorTree::Node &node = nodes.current();
        const predicate::Color inherited = node.parent ? node.parent->data.passedOn : predicate::Color();
        if (node.data.own.isDefault())
            node.data.own = inherited;
        node.data.passedOn = node.data.own.withChildren ? node.data.own : inherited;
        if (!node.data.own.isDefault())
            setColor(node.id, node.data.own.value);
    }
}

} // namespace objects
