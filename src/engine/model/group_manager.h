#pragma once

#include "engine/model/group.h"

#include <QStringList>

#include <map>
#include <optional>

namespace model {

/// The groups of a document in display order, no two of the same name (compared exactly). A stored group is constant:
/// releaseGroup() is the way to change it. An unknown name acts as an invalid index, and a refusal changes nothing.
class GroupManager {
public:
    /// A group taken out for a change. Whatever `group` holds when the handle ends is put back in its place.
    struct ReleasedGroup {
        ReleasedGroup(GroupManager &manager, std::unique_ptr<Group> group, int index);
        ~ReleasedGroup();
        Q_DISABLE_COPY_MOVE(ReleasedGroup)

        GroupManager &manager;
        std::unique_ptr<Group> group; ///< null when there was no such group
        int index;                    ///< -1 then
    };

    const std::vector<std::unique_ptr<const Group>> &getGroups() const { return m_groups; }
    std::size_t getGroupsCount() const { return m_groups.size(); }
    bool isValidGroupIndex(int index) const { return index >= 0 && index < count(); }

    /// Null, or -1, when there is none.
    const Group *getGroup(int index) const { return isValidGroupIndex(index) ? m_groups[index].get() : nullptr; }
    const Group *getGroup(const QString &name) const { return getGroup(getGroupIndex(name)); }
    int getGroupIndex(const QString &name) const;
    /// By the group's name, so a copy finds its original.
    int getGroupIndex(const Group *group) const { return group ? getGroupIndex(group->getName()) : -1; }

    bool isUniqueGroupName(const QString &name) const { return !m_indexes.contains(name); }
    /// The name itself if it is free, else the first free one of "name (1)" to "name (999)", else the empty text.
    QString getUniqueGroupName(const QString &name) const;

    // Null and a name that is taken are refused; the group then stays with the caller.
    bool addGroup(std::unique_ptr<Group> &&group) { return insertGroup(count(), std::move(group)); }
    /// An invalid index appends.
    bool insertGroup(int index, std::unique_ptr<Group> &&group);
    bool replaceGroup(int index, std::unique_ptr<Group> &&group);
    bool replaceGroup(const QString &name, std::unique_ptr<Group> &&group);

    bool deleteGroup(int index) { return take(index) != nullptr; }
    bool deleteGroup(const QString &name) { return deleteGroup(getGroupIndex(name)); }
    void clear();

    [[nodiscard]] ReleasedGroup releaseGroup(int index);
    [[nodiscard]] ReleasedGroup releaseGroup(const QString &name) { return releaseGroup(getGroupIndex(name)); }

    /// By up to `step` places, towards the start when it is negative. Answers the new index, or -1.
    int moveGroup(int index, int step);
    int moveGroup(const QString &name, int step) { return moveGroup(getGroupIndex(name), step); }
    /// The same, leaving recreateGroupsMap() to the caller.
    int moveGroupInternal(int index, int step);
    /// The groups keep their order and close up at the end of the list. Answers how many of them moved.
    int moveGroups(std::vector<int> indexes, int step);
    int moveGroups(const QStringList &names, int step);
    void recreateGroupsMap();

    /// An object counts once for each group that holds it.
    std::size_t getObjectsCount() const;
    /// Counted anew only after the groups have changed.
    std::size_t getUniqueObjectsCount() const;

private:
    int count() const { return static_cast<int>(m_groups.size()); }
    std::unique_ptr<Group> take(int index);

    std::map<QString, int> m_indexes;
    std::vector<std::unique_ptr<const Group>> m_groups;
    mutable std::optional<std::size_t> m_uniqueObjectsCount;
};

} // namespace model
