/*
 * Owns an ordered list of child predicates and offers the edits on it. copyFrom and read create
 * children through the factory, by type. The loops here and in subclasses use the children without
 * a check, so insert, replace and copyFrom each refuse null.
 */
#include "engine/predicate/multi.h"

#include "engine/objects/info.h"
#include "engine/predicate/conversion.h"
#include "engine/predicate/factory.h"
#include "platform/core/xml_element.h"

#include <algorithm>

namespace predicate {

void Multi::copyFrom(const Multi &other)
{
    if (&other == this)
        return;
    Predicate::copyFrom(other);
    // The old children go last: `other` may be one of them.
    std::vector<std::unique_ptr<Predicate>> copies;
    for (const auto &child : other.m_children) {
        if (auto copy = create(*child))
            copies.push_back(std::move(copy));
    }
    m_children = std::move(copies);
}

void Multi::reset()
{
    Predicate::reset();
    clear();
}

const Predicate *Multi::getPredicate(int index) const
{
    return isValidIndex(index) ? m_children[index].get() : nullptr;
}

Predicate *Multi::getPredicate(int index)
{
    return isValidIndex(index) ? m_children[index].get() : nullptr;
}

void Multi::add(std::unique_ptr<Predicate> child)
{
    insert(getCount(), std::move(child));
}

void Multi::insert(int index, std::unique_ptr<Predicate> &&child)
{
    // The move happens only once the child is accepted; until then the caller's pointer is
    // untouched. An index equal to the count is valid here, unlike in the other methods, and
    // appends.
    if (child && index >= 0 && index <= getCount())
        m_children.insert(m_children.begin() + index, std::move(child));
}

void Multi::replace(int index, std::unique_ptr<Predicate> &&child)
{
    Predicate *old = getPredicate(index);
    if (!child || !old || child.get() == old)
        return;
    auto *oldComposite = dynamic_cast<Multi *>(old);
    auto *newComposite = dynamic_cast<Multi *>(child.get());
    // A swap moves the whole subtree without copying. Children that the new composite already had
    // go to the old one and are destroyed with it.
    if (oldComposite && newComposite)
        newComposite->m_children.swap(oldComposite->m_children);
    // Has to precede the assignment below, which destroys `old`.
    child->color = old->color;
    m_children[index] = std::move(child);
}

void Multi::remove(int index)
{
    if (isValidIndex(index))
        m_children.erase(m_children.begin() + index);
}

std::unique_ptr<Predicate> Multi::erase(int index)
{
    if (!isValidIndex(index))
        return nullptr;
    std::unique_ptr<Predicate> child = std::move(m_children[index]);
    // The move left a null pointer in the slot, so it is removed at once.
    remove(index);
    return child;
}

void Multi::swap(int first, int second)
{
    if (isValidIndex(first) && isValidIndex(second))
        m_children[first].swap(m_children[second]);
}

bool Multi::setColor(objects::Argb value)
{
    for (const auto &child : m_children)
        child->color.value = value;
    return !m_children.empty();
}

objects::Argb Multi::getObjectColor(viewer::ObjectId id) const
{
    return objects::Info::getPredicateObjectColor(id, *this).value;
}

bool Multi::isActive(bool onlySelf) const
{
    // Asks with false even when onlySelf is true, so that the type None is ruled out either way.
    if (!Predicate::isActive(false))
        return false;
    // The question passes down through nested composites: one with all its children switched off
    // is inactive, and a Bool above it skips it.
    return onlySelf || std::ranges::any_of(m_children, [](const auto &child) { return child->isActive(false); });
}

void Multi::read(const xml::Element &element)
{
    Predicate::read(element);
    clear();
    for (const xml::Element &childElement : element.children()) {
        const Type type = conversion::stringToType(childElement.name());
        // Elements that name no predicate are passed over, so an unknown tag costs only that child
        // and not the rest of the list.
        if (type == Type::None)
            continue;
        std::unique_ptr<Predicate> child = create(type);
        child->read(childElement);
        add(std::move(child));
    }
}

void Multi::write(xml::Element &element) const
{
    Predicate::write(element);
    for (const auto &child : m_children)
        child->writeAsChild(element);
}

} // namespace predicate
