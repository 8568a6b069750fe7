/*
 * Keeps the groups in display order, with a map from name to index beside them and a cached count
 * of distinct objects. Insertion and removal pass through insertGroup() and take(), which bring
 * the map up to date and drop the cached count. A released group is out of both containers until
 * its handle ends and inserts it again. Moves are done by swapping neighbours, after which the map
 * has to be rebuilt before names are looked up.
 */
#include "engine/model/group_manager.h"

#include "platform/core/format.h"

#include <algorithm>

namespace model {

GroupManager::ReleasedGroup::ReleasedGroup(GroupManager &manager, std::unique_ptr<Group> group, int index)
    : manager(manager)
    , group(std::move(group))
    , index(index)
{
}

// A caller that empties `group` thereby removes it for good. The renaming comes before
// insertGroup(), which refuses a taken name and would leave the group to be destroyed with the
// handle.
GroupManager::ReleasedGroup::~ReleasedGroup()
{
    if (!group)
        return;
    // Should its name be taken by now, a suffix is better than losing the group.
    group->setName(manager.getUniqueGroupName(group->getName()));
    manager.insertGroup(index, std::move(group));
}

int GroupManager::getGroupIndex(const QString &name) const
{
    const auto entry = m_indexes.find(name);
    return entry == m_indexes.end() ? -1 : entry->second;
}

QString GroupManager::getUniqueGroupName(const QString &name) const
{
    constexpr int lastSuffix = 999;
    if (isUniqueGroupName(name))
        return name;
    for (int suffix = 1; suffix <= lastSuffix; ++suffix) {
        if (QString candidate = platform::format(u"%s (%d)", name, suffix); isUniqueGroupName(candidate))
            return candidate;
    }
    return {};
}

bool GroupManager::insertGroup(int index, std::unique_ptr<Group> &&group)
{
    if (!group || !isUniqueGroupName(group->getName()))
        return false;
    if (isValidGroupIndex(index)) {
        m_groups.insert(m_groups.begin() + index, std::move(group));
        recreateGroupsMap();
    } else {
        // Also puts back a group that was last: with index 2 of 3 taken out, 2 equals the count
        // and is no longer valid, so appending restores the place.
        m_groups.push_back(std::move(group));
        m_indexes[m_groups.back()->getName()] = count() - 1;
    }
    m_uniqueObjectsCount.reset();
    return true;
}

bool GroupManager::replaceGroup(int index, std::unique_ptr<Group> &&group)
{
    if (!group || !isValidGroupIndex(index))
        return false;
    // The new group may bear the name of the one it replaces, but not that of another. This is
    // checked before the deletion, which could not be undone here.
    if (!isUniqueGroupName(group->getName()) && getGroupIndex(group.get()) != index)
        return false;
    deleteGroup(index);
    return insertGroup(index, std::move(group));
}

bool GroupManager::replaceGroup(const QString &name, std::unique_ptr<Group> &&group)
{
    return replaceGroup(getGroupIndex(name), std::move(group));
}

void GroupManager::clear()
{
    m_groups.clear();
    m_indexes.clear();
    m_uniqueObjectsCount.reset();
}

GroupManager::ReleasedGroup GroupManager::releaseGroup(int index)
{
    // Determined before take() shrinks the list, since the last index would be invalid afterwards.
    const int formerIndex = isValidGroupIndex(index) ? index : -1;
    return {*this, take(index), formerIndex};
}

std::unique_ptr<Group> GroupManager::take(int index)
{
    if (!isValidGroupIndex(index))
        return nullptr;
    // Every group came in changeable; it is constant only while it is stored.
    std::unique_ptr<Group> group(const_cast<Group *>(m_groups[index].release()));
    m_groups.erase(m_groups.begin() + index);
    // The groups behind the gap have moved down by one, so their entries in the map are out of
    // date.
    recreateGroupsMap();
    m_uniqueObjectsCount.reset();
    return group;
}

int GroupManager::moveGroup(int index, int step)
{
    const int newIndex = moveGroupInternal(index, step);
    // Only the order has changed, so the cached object count still holds.
    recreateGroupsMap();
    return newIndex;
}

int GroupManager::moveGroupInternal(int index, int step)
{
    if (!isValidGroupIndex(index))
        return -1;
    // Cuts the step to the ends of the list: at index 3 of 5 groups, a step of 5 becomes 1 and a
    // step of -5 becomes -3.
    const int target = index + std::clamp(step, -index, count() - 1 - index);
    for (const int direction = step > 0 ? 1 : -1; index != target; index += direction)
        m_groups[index].swap(m_groups[index + direction]);
    return target;
}

int GroupManager::moveGroups(std::vector<int> indexes, int step)
{
    std::erase_if(indexes, [this](int index) { return !isValidGroupIndex(index); });
    std::ranges::sort(indexes);
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());

    // The leading group goes first; each of the others may go as far as the place next to the one before it.
    const bool forward = step > 0;
    if (forward)
        std::ranges::reverse(indexes);
    // The furthest place the next group may take. With 5 groups, indexes 1 and 3 and a step of 2,
    // group 3 has room for one place and goes to 4; the limit becomes 3, and group 1 goes there.
    int limit = forward ? count() - 1 : 0;
    int moved = 0;
    for (const int index : indexes) {
        const int room = limit - index;
        const int newIndex = moveGroupInternal(index, forward ? std::min(step, room) : std::max(step, room));
        limit = forward ? newIndex - 1 : newIndex + 1;
        if (newIndex != index)
            ++moved;
    }
    recreateGroupsMap();
    return moved;
}

int GroupManager::moveGroups(const QStringList &names, int step)
{
    std::vector<int> indexes;
    for (const QString &name : names)
        indexes.push_back(getGroupIndex(name));
    return moveGroups(std::move(indexes), step);
}

void GroupManager::recreateGroupsMap()
{
    m_indexes.clear();
    for (int index = 0; index < count(); ++index)
        m_indexes[m_groups[index]->getName()] = index;
}

std::size_t GroupManager::getObjectsCount() const
{
    std::size_t total = 0;
    for (const auto &group : m_groups)
        total += group->getObjectsCount();
    return total;
}

std::size_t GroupManager::getUniqueObjectsCount() const
{
    if (!m_uniqueObjectsCount) {
        objects::ObjectIds all;
        objects::ObjectIds merged;
        for (const auto &group : m_groups) {
            merged.clear();
            // The union needs both inputs sorted, which the ascending ids of a group ensure.
            // Groups with ids 1, 3 and 3, 5 merge to 1, 3, 5, so the count is 3, where
            // getObjectsCount() gives 4.
            std::ranges::set_union(all, group->getObjectIds(), std::back_inserter(merged));
            all.swap(merged);
        }
        m_uniqueObjectsCount = all.size();
    }
    return *m_uniqueObjectsCount;
}

} // namespace model
