/*
 * Combines child predicates by OR or AND, passing over inactive ones. matchObject chooses the
 * combination from `kind`; both then evaluate the children in list order and stop once the outcome
 * is fixed. Reading and writing leave the shared attributes and the children to Multi and add one
 * attribute for the kind.
 */
#include "engine/predicate/bool.h"

#include "engine/predicate/value_predicates.h"
#include "engine/xml/value_forms.h"

#include <algorithm>

namespace predicate {

void Bool::copyFrom(const Bool &other)
{
    kind = other.kind;
    Multi::copyFrom(other);
}

void Bool::reset()
{
    Multi::reset();
    kind = BoolType::Or;
}

MatchResult Bool::matchObject(viewer::ObjectId id) const
{
    // Placeholders are not saved, so a composite that holds nothing else matches as the empty one that it becomes.
    const auto isPlaceholder = [](const auto &child) { return child->getType() == Type::None; };
    // This also holds for an empty list, so an And without children fails here instead of matching
    // everything in matchObjectAnd. An And whose one real child is switched off gets past this
    // test and matches.
    if (std::ranges::all_of(children(), isPlaceholder))
        return resultOf(false);
    return kind == BoolType::And ? matchObjectAnd(id) : matchObjectOr(id);
}

MatchResult Bool::matchObjectOr(viewer::ObjectId id) const
{
    for (const auto &child : children()) {
        if (!child->isActive(false))
            continue;
        if (const MatchResult result = child->evaluate(id); result.matched)
            return result;
    }
    return resultOf(false);
}

MatchResult Bool::matchObjectAnd(viewer::ObjectId id) const
{
    bool withChildren = false;
    for (const auto &child : children()) {
        if (!child->isActive(false))
            continue;
        const MatchResult result = child->evaluate(id);
        if (!result.matched)
            return {false, withChildren};
        withChildren |= result.withChildren;
    }
    return {true, withChildren};
}

void Bool::read(const xml::Element &element)
{
    Multi::read(element);
    // Without the attribute the kind stays as it was; a text other than exactly "And" gives Or.
    if (const QString *text = element.attribute(u"Type"))
        kind = *text == u"And" ? BoolType::And : BoolType::Or;
}

void Bool::write(xml::Element &element) const
{
    Multi::write(element);
    element.setAttribute("Type", kind == BoolType::And ? "And" : "Or");
}

void Include::reset()
{
    // Must come first: it empties the child list, and would drop a default added before it.
    Bool::reset();
    addDefaultPredicate();
}

void Include::addDefaultPredicate()
{
    auto entity = std::make_unique<Entity>();
    entity->setOperation(Operation::Any);
    add(std::move(entity));
}

} // namespace predicate
