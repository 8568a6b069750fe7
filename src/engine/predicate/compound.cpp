/*
 * Applies copying, reading and writing to a fixed list of parts, after the base class has handled
 * the shared state.
 */
#include "engine/predicate/compound.h"

#include <algorithm>

namespace predicate {

bool Compound::isActive(bool onlySelf) const
{
    return Predicate::isActive(onlySelf) &&
           (onlySelf || std::ranges::any_of(m_parts, [](const Predicate *part) { return part->isActive(true); }));
}

void Compound::copyWithParts(const Compound &other)
{
    Predicate::copyFrom(other);
    // Parts are paired by position, so both lists need the same order. The pointers stay, as they
    // lead to this object's own members.
    for (std::size_t index = 0; index < m_parts.size(); ++index)
        m_parts[index]->copyFrom(*other.m_parts[index]);
}

void Compound::read(const xml::Element &element)
{
    Predicate::read(element);
    for (Predicate *part : m_parts)
        part->readAsChild(element);
}

void Compound::write(xml::Element &element) const
{
    Predicate::write(element);
    for (const Predicate *part : m_parts)
        part->writeAsChild(element);
}

} // namespace predicate
