/*
 * Keeps two records for a group: pointers to the items that are loaded, and the GUIDs that its
 * file lists. Reading fills only the list, adding an item fills both, and writing saves the list,
 * so a GUID whose item did not load survives a save.
 */
#include "engine/library/group.h"

#include "engine/predicate/selector.h"
#include "engine/xml/value_forms.h"
#include "platform/core/text.h"

namespace library {

template <class Item>
void Group<Item>::read(const xml::Element &element)
{
    xml::readAttribute(element, u"Name", m_name);
    xml::readAttribute(element, u"Expanded", expanded, xml::toBool);
    const xml::Element *guids = element.findChild(u"Guids");
    if (!guids)
        return;
    for (const xml::Element &entry : guids->children()) {
        if (const auto guid = qv::Guid::fromString(platform::trim(entry.text())))
            m_listed.insert(*guid);
    }
}

template <class Item>
void Group<Item>::write(xml::Element &element) const
{
    element.setAttribute("Name", m_name);
    element.setAttribute("Expanded", xml::fromBool(expanded));
    xml::Element &guids = element.addChild("Guids");
    for (const qv::Guid &guid : m_listed)
        guids.addChild("Guid").setText(guid.toString());
}

template <class Item>
void Group<Item>::add(Item &item)
{
    // An item already held under the same GUID loses its place to this one.
    m_members[item.guid] = &item;
    m_listed.insert(item.guid);
    item.inGroup = true;
}

template <class Item>
bool Group<Item>::holds(const Item &item) const
{
    // A built-in item and a user's copy of it share their GUID.
    const auto member = m_members.find(item.guid);
    return member != m_members.end() && member->second == &item;
}

template <class Item>
void Group<Item>::remove(const Item &item)
{
    // Without this test, taking out a built-in item would drop the user's copy with the same GUID.
    // The item's inGroup is left to the caller, since another group may still hold it.
    if (holds(item)) {
        m_members.erase(item.guid);
        m_listed.erase(item.guid);
    }
}

template class Group<predicate::Selector>;

} // namespace library
