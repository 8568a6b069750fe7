/*
 * Manages the groups of a library and stores them in groups.xml. Groups read from the file only
 * list GUIDs; an item becomes a member when it is passed to addObjectToGroup(), so load() has to
 * run before the items arrive. Changes of membership also keep the item's inGroup flag in step.
 * Groups are owned by the map and keyed by their own names, which must stay equal to the keys.
 */
#include "engine/library/groups.h"

#include "engine/model/held_file.h"
#include "engine/predicate/selector.h"
#include "engine/xml/value_forms.h"
#include "platform/core/format.h"

#include <QDir>

#include <algorithm>

namespace library {
namespace {

/// Answers the file's new path.
QString renameAside(const QString &path)
{
    QString aside = path + ".unreadable";
    // Tries groups.xml.unreadable, then groups.xml.unreadable1 and so on, so that a file set aside
    // earlier is kept.
    for (int suffix = 1; QFile::exists(aside); ++suffix)
        aside = platform::format(u"%s.unreadable%d", path, suffix);
    if (QFile file(path); !file.rename(aside))
        throw model::CantWriteFileError(aside, file.errorString());
    return aside;
}

} // namespace

template <class Item>
void Groups<Item>::load(const QString &userFolder)
{
    m_path = QDir(userFolder).absoluteFilePath("groups.xml");
    // A missing file does not count as unreadable: there is nothing for save() to set aside.
    m_fileIsUnreadable = !loadFromFile(m_path) && QFileInfo(m_path).isFile();
}

template <class Item>
void Groups<Item>::save()
{
    const QString aside = m_fileIsUnreadable && QFile::exists(m_path) ? renameAside(m_path) : QString();
    if (QString reason; !saveToFile(m_path, &reason)) {
        // Puts the old file back under its name. The flag stays set after the throw, so the next
        // save() sets the file aside again.
        if (!aside.isEmpty())
            QFile::rename(aside, m_path);
        throw model::CantWriteFileError(m_path, reason);
    }
    m_fileIsUnreadable = false;
}

template <class Item>
Group<Item> *Groups<Item>::findGroup(const QString &groupName) const
{
    const auto entry = m_groups.find(groupName);
    return entry == m_groups.end() ? nullptr : entry->second.get();
}

template <class Item>
QString Groups<Item>::findFreeGroupName(const QString &groupName) const
{
    QString candidate = groupName;
    // The number is put after the name asked for, not after the last candidate: with "A" and "A
    // (1)" taken, "A" gives "A (2)".
    for (int suffix = 1; m_groups.contains(candidate); ++suffix)
        candidate = platform::format(u"%s (%d)", groupName, suffix);
    return candidate;
}

template <class Item>
Group<Item> *Groups<Item>::addGroup(const QString &groupName)
{
    const QString freeName = findFreeGroupName(groupName);
    return m_groups.emplace(freeName, std::make_unique<Group<Item>>(freeName)).first->second.get();
}

template <class Item>
Group<Item> *Groups<Item>::changeGroupName(const QString &oldName, const QString &newName)
{
    Group<Item> *group = findGroup(oldName);
    if (!group)
        return nullptr;
    const QString freeName = findFreeGroupName(newName);
    // Moving the map node changes the key without making a new group, so pointers to the group
    // stay valid. Key and m_name change together because removeGroup() finds the entry by name.
    auto entry = m_groups.extract(oldName);
    entry.key() = group->m_name = freeName;
    m_groups.insert(std::move(entry));
    return group;
}

template <class Item>
void Groups<Item>::removeGroup(Group<Item> *group)
{
    if (!group)
        return;
    // The extracted node keeps the group alive until the function returns, while its members are
    // visited. Being out of m_groups, it no longer counts in the search below. The caller's
    // pointer dangles afterwards.
    const auto removed = m_groups.extract(group->name());
    for (const auto &member : group->members()) {
        Item &item = *member.second;
        item.inGroup = std::ranges::any_of(m_groups, [&](const auto &other) { return other.second->holds(item); });
    }
}

template <class Item>
void Groups<Item>::addObjectToGroup(Item &item)
{
    for (const auto &[groupName, group] : m_groups) {
        if (group->m_listed.contains(item.guid))
            group->add(item);
    }
}

template <class Item>
void Groups<Item>::moveObjectToGroup(Item &item, Group<Item> &group)
{
    removeObjectFromAllGroups(item);
    group.add(item);
}

template <class Item>
void Groups<Item>::removeObjectFromAllGroups(Item &item)
{
    for (const auto &[groupName, group] : m_groups)
        group->remove(item);
    item.inGroup = false;
}

// Only groups that hold this very item are changed. They list the successor without having it as a
// member yet.
template <class Item>
void Groups<Item>::passMemberships(Item &item, const qv::Guid &successor)
{
    for (const auto &[groupName, group] : m_groups) {
        if (group->holds(item)) {
            // Removal comes before the insertion: the successor may have the item's own GUID,
            // which remove() would otherwise erase again.
            group->remove(item);
            group->m_listed.insert(successor);
        }
    }
    item.inGroup = false;
}

template <class Item>
void Groups<Item>::dropListedGuids(const std::set<qv::Guid> &withFile)
{
    for (const auto &entry : m_groups) {
        Group<Item> &group = *entry.second;
        // A GUID whose file exists but did not load stays listed, so the membership returns once
        // the file can be read.
        std::erase_if(group.m_listed, [&](const qv::Guid &listed) {
            return !group.m_members.contains(listed) && !withFile.contains(listed);
        });
    }
}

template <class Item>
void Groups<Item>::read(const xml::Element &element)
{
    // Groups are gathered apart, so m_groups is unchanged if reading throws. Of two with the same
    // name in the file, the later one wins.
    GroupMap loaded;
    for (const xml::Element &child : element.children()) {
        auto group = std::make_unique<Group<Item>>();
        group->read(child);
        const QString groupName = group->name();
        loaded[groupName] = std::move(group);
    }
    xml::readAttribute(element, u"SystemExpanded", systemExpanded, xml::toBool);
    xml::readAttribute(element, u"UserExpanded", userExpanded, xml::toBool);
    // Replaces groups of the same name and leaves the others in place.
    for (auto &[groupName, group] : loaded)
        m_groups[groupName] = std::move(group);
}

template <class Item>
void Groups<Item>::write(xml::Element &element) const
{
    element.setAttribute("SystemExpanded", xml::fromBool(systemExpanded));
    element.setAttribute("UserExpanded", xml::fromBool(userExpanded));
    for (const auto &[groupName, group] : m_groups)
        group->writeAsChild(element);
}

// The template's bodies are in this source file, so the item types in use have to be instantiated
// here.
template class Groups<predicate::Selector>;

} // namespace library
