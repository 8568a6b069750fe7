/*
 * Holds built-in and user items in two maps keyed by GUID, loads them from files named after their
 * GUIDs, and keeps the user's files in step with the map. Only user items are written or deleted
 * on disk; changing a built-in one affects just the groups or adds a user item. Edits touch the
 * files first and the maps and groups afterwards, so that a file error leaves the library as it
 * was. Group membership is handled by the base class, whose groups must be loaded before the
 * items.
 */
#include "engine/library/library.h"

#include "engine/model/held_file.h"
#include "engine/predicate/selector.h"
#include "platform/core/format.h"

#include <QDateTime>
#include <QDir>

namespace library {
namespace {

/// A file that is gone already is no failure.
void removeFile(const QString &path)
{
    if (QFile file(path); !file.remove() && file.exists())
        throw platform::Error(platform::format(u"Cannot delete the file \"%s\": %s", path, file.errorString()));
}

} // namespace

template <class Item>
bool Library<Item>::isUserItem(const Item &item) const
{
    const auto entry = m_userItems.find(item.guid);
    // The address is compared too, since a built-in item may have the GUID of a user item.
    return entry != m_userItems.end() && entry->second.get() == &item;
}

template <class Item>
void Library<Item>::load(const QString &systemFolder, const QString &userFolder, const QString &extension)
{
    m_extension = extension;
    m_userFolder = QDir(userFolder).absolutePath();
    // The groups come first, so that the items find them.
    Groups<Item>::load(m_userFolder);

    std::exception_ptr systemFailure;
    // A failure of the system folder is held back so that the user's items still load, then passed
    // on below.
    try {
        loadPathToMap(m_systemItems, systemFolder);
    } catch (const CantLoadFromPathException &) {
        systemFailure = std::current_exception();
    }
    loadPathToMap(m_userItems, userFolder);
    // A listed GUID that no item has may be that of either kind of item: it goes only when neither folder has its file.
    if (systemFailure)
        std::rethrow_exception(systemFailure);
    std::set<qv::Guid> withFile = guidsIn(userFolder);
    withFile.merge(guidsIn(systemFolder));
    this->dropListedGuids(withFile);
}

template <class Item>
void Library<Item>::loadPathToMap(ItemMap &map, const QString &folder)
{
    for (const QString &path : findFiles(folder))
        loadFile(path, map);
}

template <class Item>
QStringList Library<Item>::findFiles(const QString &folder) const
{
    const QFileInfo status(folder);
    // On Unix a folder needs the execute permission for the files in it to be reached.
    if (!status.isDir() || !status.isReadable() || !status.isExecutable())
        throw CantLoadFromPathException(folder);
    QStringList paths;
    for (const QFileInfo &file : QDir(folder).entryInfoList({"*." + m_extension}, QDir::Files, QDir::Name))
        paths += file.absoluteFilePath();
    return paths;
}

// Goes by the file names alone, so files that fail to load are counted as well. That is what keeps
// their GUIDs listed in the groups.
template <class Item>
std::set<qv::Guid> Library<Item>::guidsIn(const QString &folder) const
{
    std::set<qv::Guid> found;
    for (const QString &path : findFiles(folder)) {
        if (const auto fileGuid = guidOfFile(path))
            found.insert(*fileGuid);
    }
    return found;
}

template <class Item>
Item *Library<Item>::loadFile(const QString &path, ItemMap &map)
{
    const auto fileGuid = guidOfFile(path);
    // Skips a file whose name is no GUID, and a second file for a GUID already in this map. The
    // other map is not consulted, so a user item can share a built-in item's GUID.
    if (!fileGuid || map.contains(*fileGuid))
        return nullptr;
    auto loaded = std::make_unique<Item>();
    if (!loaded->loadFromFile(path))
        return nullptr;
    // Should the document name another GUID, the file name's holds: groups list that one.
    loaded->guid = *fileGuid;
    // replaceItem() and deleteItem() look the path up with at(), so each user item needs an entry
    // here.
    if (&map == &m_userItems)
        m_userPaths[*fileGuid] = path;
    Item &item = *(map[*fileGuid] = std::move(loaded));
    this->addObjectToGroup(item);
    return &item;
}

template <class Item>
std::optional<qv::Guid> Library<Item>::guidOfFile(const QString &path)
{
    return qv::Guid::fromString(QFileInfo(path).completeBaseName());
}

template <class Item>
QString Library<Item>::fileNameFor(const qv::Guid &itemGuid) const
{
    return itemGuid.toString() + u'.' + m_extension;
}

template <class Item>
QString Library<Item>::newUserPath(const qv::Guid &itemGuid) const
{
    if (m_userItems.contains(itemGuid))
        throw platform::Error(platform::format(u"The library already holds the item %s.", itemGuid.toString()));
    return m_userFolder + u'/' + fileNameFor(itemGuid);
}

template <class Item>
void Library<Item>::writeItem(const Item &item, const QString &path)
{
    if (QString reason; !item.saveToFile(path, &reason))
        throw model::CantWriteFileError(path, reason);
}

template <class Item>
Item *Library<Item>::addItem(const Item &item, const QString &groupName)
{
    const QString path = newUserPath(item.guid);
    // Written before the maps change: if this throws, no item has been added.
    writeItem(item, path);

    Item &copy = *(m_userItems[item.guid] = std::make_unique<Item>());
    copy.copyFrom(item, /*withList=*/true);
    m_userPaths[copy.guid] = path;
    // An unknown group name is not an error; the item is then added without being moved to a
    // group.
    if (Group<Item> *group = groupName.isEmpty() ? nullptr : this->findGroup(groupName))
        this->moveObjectToGroup(copy, *group);
    return &copy;
}

template <class Item>
void Library<Item>::replaceItem(Item &oldItem, const Item &newItem)
{
    // A built-in item stays as it is. The new item is stored beside it as a user item and takes
    // over its memberships: the first call lists the GUID in the groups, the second finds it
    // there.
    if (!isUserItem(oldItem)) {
        Item *copy = addItem(newItem, {});
        this->passMemberships(oldItem, copy->guid);
        this->addObjectToGroup(*copy);
        return;
    }

    const QString oldPath = m_userPaths.at(oldItem.guid);
    // With an unchanged GUID the old file is overwritten; newUserPath() would throw, as the GUID
    // is in the map.
    const QString newPath = newItem.guid == oldItem.guid ? oldPath : newUserPath(newItem.guid);
    writeItem(newItem, newPath);
    try {
        if (newPath != oldPath)
            removeFile(oldPath);
    } catch (const platform::Error &) {
        // The old file could not be deleted, so the new one goes again and the library still
        // matches the folder.
        QFile::remove(newPath);
        throw;
    }

    // Has to run before copyFrom(), because the groups find the item by the GUID it has now.
    this->passMemberships(oldItem, newItem.guid);
    // Erased before the new path is set: with equal GUIDs the reverse order would lose the entry.
    m_userPaths.erase(oldItem.guid);
    m_userPaths[newItem.guid] = newPath;
    // Only the key changes. The Item object stays where it is, so pointers to it remain valid
    // while it takes on the new contents.
    auto entry = m_userItems.extract(oldItem.guid);
    entry.key() = newItem.guid;
    m_userItems.insert(std::move(entry));

    oldItem.copyFrom(newItem, /*withList=*/true);
    oldItem.date = platform::toDateTime(QFileInfo(newPath).lastModified());
    this->addObjectToGroup(oldItem);
}

template <class Item>
void Library<Item>::deleteItem(Item &item)
{
    if (!isUserItem(item)) {
        this->removeObjectFromAllGroups(item);
        return;
    }
    // A copy, since erasing the map entry destroys the item along with its GUID.
    const qv::Guid itemGuid = item.guid;
    // Comes first, so that an item whose file cannot be deleted stays in the library and its
    // groups.
    removeFile(m_userPaths.at(itemGuid));
    this->removeObjectFromAllGroups(item);
    m_userPaths.erase(itemGuid);
    m_userItems.erase(itemGuid);
}

template <class Item>
void Library<Item>::deleteGroup(Group<Item> *group)
{
    // Each call takes the item out of the group, so the first member is a new one every time and
    // the loop ends. Built-in members only leave their groups. If a deletion throws, the group
    // remains with the members not yet deleted.
    while (group && !group->members().empty())
        deleteItem(*group->members().begin()->second);
    this->removeGroup(group);
}

template class Library<predicate::Selector>;

} // namespace library
