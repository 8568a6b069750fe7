/*
 * Fetches texts or properties of an object and hands them to the comparisons inherited from
 * PredicateWithValue. The result carries the predicate's own flag for children.
 */
#include "engine/predicate/value_predicates.h"

#include "engine/objects/info.h"
#include "engine/text/letter_case.h"
#include "engine/xml/value_forms.h"
#include "frame/viewer/functions.h"
#include "platform/core/text.h"

namespace predicate {

MatchResult Entity::matchObject(viewer::ObjectId id) const
{
    return resultOf(matchTextValue(objectsInfo.entityView(id)));
}

MatchResult Name::matchObject(viewer::ObjectId id) const
{
    return resultOf(matchTextValue(objectsInfo.nameView(id)));
}

MatchResult Description::matchObject(viewer::ObjectId id) const
{
    return resultOf(matchTextValue(objectsInfo.descriptionView(id)));
}

MatchResult Material::matchObject(viewer::ObjectId id) const
{
    std::vector<viewer::Material3> materials;
    viewer::queryList(materials, viewer::get_object_materials3, objectsInfo.getPluginId(), id);
    // An object without materials never matches, not even under NotEqual. With "Steel" and "Wood",
    // NotEqual "Steel" matches because of "Wood".
    return resultOf(std::ranges::any_of(
        materials, [&](const viewer::Material3 &material) { return matchTextValue(platform::viewOf(material.name)); }));
}

void SimpleProperty::copyFrom(const SimpleProperty &other)
{
    PredicateWithValue::copyFrom(other);
    name = other.name;
}

MatchResult SimpleProperty::matchObject(viewer::ObjectId id) const
{
    for (auto &rows = objectsInfo.properties(id); !rows.end(); rows.next()) {
        // Several sets may hold a property of this name, so the walk goes on after a value that
        // fails. An object without the property matches under no operation, not even Any.
        if (utils::equalIgnoringCase(platform::viewOf(rows.row().name), name) && matchValue(rows.row()))
            return resultOf(true);
    }
    return resultOf(false);
}

void SimpleProperty::read(const xml::Element &element)
{
    PredicateWithValue::read(element);
    // The base reads the operation and the value; the property's name is an attribute beside them.
    xml::readAttribute(element, u"Name", name);
}

void SimpleProperty::write(xml::Element &element) const
{
    PredicateWithValue::write(element);
    element.setAttribute("Name", name);
}

} // namespace predicate
