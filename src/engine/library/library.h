#pragma once

#include "engine/library/groups.h"
#include "platform/core/error.h"

#include <QStringList>

namespace objects {
class Info;
}

namespace library {

/// A library folder or an archive cannot be read. The message is the path.
class CantLoadFromPathException : public platform::Error {
public:
    explicit CantLoadFromPathException(const QString &path)
        : Error(path)
        , path(path)
    {
    }

    QString path;
};

/// Items kept for reuse, one file each, named "{GUID}.extension": the built-in ones, which are never written, and the
/// user's. Item files change at once; the groups are written by save(). Built for predicate::Selector.
///
/// A change that fails throws platform::Error and leaves the library matching its files.
template <class Item>
class Library : public Groups<Item> {
public:
    using ItemMap = std::map<qv::Guid, std::unique_ptr<Item>>;

    explicit Library(objects::Info &info)
        : m_info(info)
    {
    }

    objects::Info &info() const { return m_info; }
    const ItemMap &systemItems() const { return m_systemItems; }
    const ItemMap &userItems() const { return m_userItems; }
    /// A group may hold built-in items too.
    bool isUserItem(const Item &item) const;

    /// Loads all that can be loaded, then throws CantLoadFromPathException if a folder could not be read. The extension
    /// has no dot, and its case does not count.
    void load(const QString &systemFolder, const QString &userFolder, const QString &extension);

    /// Stores a copy under the item's GUID, which must be new, in the group of that name if there is one.
    Item *addItem(const Item &item, const QString &groupName);
    /// The old item becomes a copy of the new one, GUID included, and stays in its groups. A built-in item only leaves
    /// its places in them to the copy.
    void replaceItem(Item &oldItem, const Item &newItem);
    /// With its file. A built-in item only leaves its groups.
    void deleteItem(Item &item);
    /// With its members, as by deleteItem().
    void deleteGroup(Group<Item> *group);
    void deleteGroup(const QString &groupName) { deleteGroup(this->findGroup(groupName)); }

    /// Writes a zip archive of item files. An existing file is replaced only by a complete archive.
    void exportItems(const QString &archivePath, const std::set<const Item *> &items) const;
    /// Adds the items of a zip archive in a new group named after it; null when it brought none. Entries that are no
    /// items, are damaged or have a file here already are skipped. Throws CantLoadFromPathException for what is no
    /// archive.
    Group<Item> *importItems(const QString &archivePath);

private:
    void loadPathToMap(ItemMap &map, const QString &folder);
    /// Absolute paths. Throws CantLoadFromPathException.
    QStringList findFiles(const QString &folder) const;
    /// The GUIDs that have a file in the folder, readable or not.
    std::set<qv::Guid> guidsIn(const QString &folder) const;
    /// Null when the file is skipped.
    Item *loadFile(const QString &path, ItemMap &map);
    static std::optional<qv::Guid> guidOfFile(const QString &path);

    QString fileNameFor(const qv::Guid &guid) const;
    QString newUserPath(const qv::Guid &guid) const;
    static void writeItem(const Item &item, const QString &path);

    objects::Info &m_info;
    QString m_extension;
    QString m_userFolder;
    ItemMap m_systemItems;
    ItemMap m_userItems;
    std::map<qv::Guid, QString> m_userPaths; ///< of the user items, as they are spelt on disk
};

} // namespace library
