/*
 * Joins an include rule, an exclude rule and a list of objects into one group definition. Matching
 * uses the two rules alone, while the colour methods turn to the rules or to the list by the mode.
 * Copying and resetting can spare the list, and reading and writing cover both sides in either
 * mode.
 */
#include "engine/predicate/selector.h"

#include "engine/predicate/conversion.h"
#include "engine/xml/value_forms.h"

namespace predicate {

std::unique_ptr<library::Object> Selector::create() const
{
    return std::make_unique<Selector>();
}

void Selector::copyFrom(const Selector &other, bool withList)
{
    Predicate::copyFrom(other);
    Object::copyFrom(other);
    mode = other.mode;
    include.copyFrom(other.include);
    exclude.copyFrom(other.exclude);
    // Without `withList` this selector keeps the list it had.
    if (withList)
        list.copyFrom(other.list);
}

void Selector::reset(bool setCustom, bool clearList)
{
    Predicate::reset();
    Object::reset();
    if (setCustom)
        mode = Mode::Custom;
    include.reset();
    exclude.reset();
    if (clearList)
        list.clear();
}

MatchResult Selector::matchObject(viewer::ObjectId id) const
{
    // Whether children belong to the result is decided by `include` alone; the flag of `exclude`
    // is dropped.
    MatchResult result = include.evaluate(id);
    // `exclude` is asked only about objects that `include` matched.
    result.matched = result.matched && !exclude.evaluate(id).matched;
    return result;
}

bool Selector::setColor(objects::Argb value)
{
    return mode == Mode::Custom ? include.setColor(value) : list.setColor(value);
}

objects::Argb Selector::getObjectColor(viewer::ObjectId id) const
{
    return mode == Mode::Custom ? include.getObjectColor(id) : list.getObjectColor(id);
}

bool Selector::setObjectColor(viewer::ObjectId id, objects::Argb value)
{
    // False in mode Custom, and the list is then left untouched.
    return mode != Mode::Custom && list.setObjectColor(id, value);
}

void Selector::read(const xml::Element &element)
{
    Predicate::read(element);
    xml::readAttribute(element, u"Guid", guid, xml::toGuid);
    xml::readAttribute(element, u"Name", name);
    xml::readAttribute(element, u"Mode", mode, conversion::stringToMode);
    include.readAsChild(element);
    exclude.readAsChild(element);
    list.readAsChild(element);
}

void Selector::write(xml::Element &element) const
{
    Predicate::write(element);
    element.setAttribute("Guid", getGuidString());
    element.setAttribute("Name", name);
    element.setAttribute("Mode", conversion::modeToString(mode));
    include.writeAsChild(element);
    exclude.writeAsChild(element);
    list.writeAsChild(element);
}

} // namespace predicate
