/*
 * Keeps a hash map from object id to colour and matches an object by looking up its id, whatever
 * its colour. Reading replaces the whole map. The map has no order of its own, so getObjectsVector
 * sorts the ids, and writing goes through it to give equal lists the same sequence of entries.
 */
#include "engine/predicate/list.h"

#include "engine/xml/value_forms.h"

#include <algorithm>

namespace predicate {

void List::copyFrom(const List &other)
{
    Predicate::copyFrom(other);
    m_objects = other.m_objects;
}

void List::reset()
{
    Predicate::reset();
    clear();
}

bool List::addObject(viewer::ObjectId id, objects::Argb value)
{
    return m_objects.try_emplace(id, value).second;
}

int List::addObjects(const objects::ObjectIds &ids, objects::Argb value)
{
    const int before = getObjectsCount();
    for (const viewer::ObjectId id : ids)
        addObject(id, value);
    // The difference in size leaves out ids that were listed already and repeats within `ids`:
    // with 8 listed, adding 7, 7 and 8 gives 1.
    return getObjectsCount() - before;
}

bool List::removeObject(viewer::ObjectId id)
{
    return m_objects.erase(id) != 0;
}

objects::ObjectIds List::getObjectsVector() const
{
    objects::ObjectIds ids;
    ids.reserve(m_objects.size());
    for (const auto &[id, value] : m_objects)
        ids.push_back(id);
    std::ranges::sort(ids);
    return ids;
}

std::map<viewer::ObjectId, objects::Argb> List::getObjectsMap() const
{
    return {m_objects.begin(), m_objects.end()};
}

bool List::setColor(objects::Argb value)
{
    for (auto &entry : m_objects)
        entry.second = value;
    return !m_objects.empty();
}

objects::Argb List::getObjectColor(viewer::ObjectId id) const
{
    const auto entry = m_objects.find(id);
    // An unlisted object and a listed one without a colour give the same answer; matchObject tells
    // them apart.
    return entry == m_objects.end() ? objects::NoColor : entry->second;
}

bool List::setObjectColor(viewer::ObjectId id, objects::Argb value)
{
    const auto entry = m_objects.find(id);
    if (entry == m_objects.end())
        return false;
    entry->second = value;
    return true;
}

MatchResult List::matchObject(viewer::ObjectId id) const
{
    return resultOf(m_objects.contains(id));
}

void List::read(const xml::Element &element)
{
    Predicate::read(element);
    clear();
    // An upper bound, as children with other names count too; it spares rehashing while a long
    // list is read.
    m_objects.reserve(element.children().size());
    for (const xml::Element &entry : element.children()) {
        if (entry.name() != u"Id")
            continue;
        // Starts afresh for each entry, so that no colour carries over from the one before.
        objects::Argb value = objects::NoColor;
        xml::readAttribute(entry, u"Color", value, xml::toColor);
        // A text that is no id is stored as 0. Of several entries with one id the first keeps its
        // colour.
        addObject(xml::tryToId(entry.text()).value_or(0), value);
    }
}

void List::write(xml::Element &element) const
{
    Predicate::write(element);
    // Shared by all the entries, of which there may be a million.
    const QString idTag = "Id";
    const QString colorAttribute = "Color";
    element.reserveChildren(m_objects.size());
    for (const viewer::ObjectId id : getObjectsVector()) {
        xml::Element &entry = element.addChild(idTag);
        entry.setText(QString::number(id));
        if (const objects::Argb value = getObjectColor(id); value != objects::NoColor)
            entry.setAttribute(colorAttribute, xml::fromColor(value));
    }
}

} // namespace predicate
