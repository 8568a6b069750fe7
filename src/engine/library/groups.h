#pragma once

#include "engine/library/group.h"
#include "engine/library/object.h"

namespace library {

/// The groups of the user library, stored in "groups.xml". An item may be a member of several. Names are compared
/// exactly.
template <class Item>
class Groups : public Object {
public:
    using GroupMap = std::map<QString, std::unique_ptr<Group<Item>>>;

    std::unique_ptr<Object> create() const override { return std::make_unique<Groups>(); }

    /// A missing or unreadable file leaves the groups as they are and is not reported.
    void load(const QString &userFolder);
    /// Writes "groups.xml", or throws platform::Error and leaves it as it was. A file that load() could not read is
    /// first renamed to "groups.xml.unreadable".
    void save();

    const GroupMap &groups() const { return m_groups; }
    /// Null when there is none.
    Group<Item> *findGroup(const QString &groupName) const;
    /// The name itself if it is free, else the first free one of "name (1)", "name (2)" and so on.
    QString findFreeGroupName(const QString &groupName) const;

    // Both pass the name through findFreeGroupName().
    Group<Item> *addGroup(const QString &groupName);
    /// Null for an unknown group.
    Group<Item> *changeGroupName(const QString &oldName, const QString &newName);

    /// The members stay in the library.
    void removeGroup(Group<Item> *group);
    void removeGroup(const QString &groupName) { removeGroup(findGroup(groupName)); }

    /// Makes the item a member of every group that lists its GUID.
    void addObjectToGroup(Item &item);
    /// Makes it a member of this group too.
    void addObjectToGroup(Item &item, Group<Item> &group) { group.add(item); }
    /// Makes it a member of this group only.
    void moveObjectToGroup(Item &item, Group<Item> &group);
    void removeObjectFromAllGroups(Item &item);

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;
    QString getTagName() const override { return "Groups"; }

    // The two top rows of the library window.
    bool systemExpanded = true;
    bool userExpanded = true;

protected:
    /// Takes the item out of its groups, and lists the GUID in its place for addObjectToGroup() to find.
    void passMemberships(Item &item, const qv::Guid &successor);
    /// Forgets each listed GUID that is no member and has no file.
    void dropListedGuids(const std::set<qv::Guid> &withFile);

private:
    GroupMap m_groups;
    QString m_path;
    bool m_fileIsUnreadable = false;
};

} // namespace library
