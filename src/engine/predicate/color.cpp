/*
 * Stores a colour and its inheritance flag as two attributes, each written only when it differs
 * from the default, so a default Color adds no attributes at all.
 */
#include "engine/predicate/color.h"

#include "engine/xml/value_forms.h"

namespace predicate {

void Color::read(const xml::Element &element)
{
    xml::readAttribute(element, u"Color", value, xml::toColor);
    xml::readAttribute(element, u"WithChildren", withChildren, xml::toBool);
}

void Color::write(xml::Element &element) const
{
    if (!isDefault())
        element.setAttribute("Color", xml::fromColor(value));
    if (withChildren)
        element.setAttribute("WithChildren", xml::fromBool(true));
}

QString Color::getTagName() const
{
    return "Color";
}

} // namespace predicate
