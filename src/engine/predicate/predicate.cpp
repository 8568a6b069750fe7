/*
 * Holds the state that predicates share, which is three flags and a colour, and copies, resets and
 * stores it for the subclasses. A class that does not override matchObject matches nothing.
 */
#include "engine/predicate/predicate.h"

#include "engine/predicate/conversion.h"
#include "engine/xml/value_forms.h"

namespace predicate {

void Predicate::copyFrom(const Predicate &other)
{
    m_active = other.m_active;
    m_negation = other.m_negation;
    m_withChildren = other.m_withChildren;
    color = other.color;
}

void Predicate::reset()
{
    // Takes the defaults from a fresh object, so they are not repeated here. Subclasses reset
    // their own fields.
    copyFrom(Predicate());
}

bool Predicate::isActive(bool onlySelf) const
{
    // A placeholder that is switched on counts as active only when asked with onlySelf.
    return m_active && (onlySelf || getType() != Type::None);
}

MatchResult Predicate::matchObject(viewer::ObjectId) const
{
    return resultOf(false);
}

// "withChildren" has a small w here and a capital one in a colour. Existing files depend on both.

void Predicate::read(const xml::Element &element)
{
    xml::readAttribute(element, u"Negation", m_negation, xml::toBool);
    xml::readAttribute(element, u"Active", m_active, xml::toBool);
    xml::readAttribute(element, u"withChildren", m_withChildren, xml::toBool);
    color.readAsChild(element);
}

void Predicate::write(xml::Element &element) const
{
    if (m_negation)
        element.setAttribute("Negation", xml::fromBool(true));
    if (!m_active)
        element.setAttribute("Active", xml::fromBool(false));
    // Written even when false, unlike the two flags above.
    element.setAttribute("withChildren", xml::fromBool(m_withChildren));
    color.writeAsChild(element);
}

QString Predicate::getTagName() const
{
    // Follows the virtual getType, so a subclass gets its tag from the type table without an
    // override.
    return conversion::typeToString(getType());
}

} // namespace predicate
