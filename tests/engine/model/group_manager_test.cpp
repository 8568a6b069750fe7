/*
 * Changes a GroupManager by adding, replacing, releasing, moving and deleting groups, and reads
 * the outcome mostly as a string of names. managerOf builds the start from one-letter names and
 * orderOf turns the result back into such a string, so an expected "ACBDE" states both content and
 * position. Each test builds its own managers, so they share no state.
 */
#include "engine/model/group_manager.h"

#include "support/test.h"

#include <climits>

using model::Group;
using model::GroupManager;

namespace {

std::unique_ptr<Group> named(const QString &name)
{
    return std::make_unique<Group>(predicate::Mode::List, name);
}

/// One group for each letter.
GroupManager managerOf(const QString &letters)
{
    GroupManager manager;
    for (const QChar letter : letters)
        manager.addGroup(named(letter));
    return manager;
}

/// Also checks that each name leads to its group.
QString orderOf(const GroupManager &manager)
{
    QString names;
    for (const auto &group : manager.getGroups()) {
        EXPECT_EQ(manager.getGroup(group->getName()), group.get());
        names += group->getName();
    }
    return names;
}

} // namespace

TEST(GroupManager, KeepsNamesUniqueAndLeavesARefusedGroupToTheCaller)
{
    GroupManager manager = managerOf("ABa");
    auto twin = named("B");
    // std::move only casts, so a refused call leaves twin its group and the next call can offer it
    // again.
    EXPECT_FALSE(manager.insertGroup(0, std::move(twin)));
    EXPECT_FALSE(manager.replaceGroup("A", std::move(twin)));
    EXPECT_FALSE(manager.addGroup(nullptr));
    ASSERT_NE(twin, nullptr);
    // Accepted although "B" is taken, because the holder of that name is the group being replaced.
    EXPECT_TRUE(manager.replaceGroup("B", std::move(twin)));

    // ABa becomes ACBa, then ACBaD as -1 appends, then ECBaD, and ECBD once "a" is deleted. Names
    // differ by case, so no "A" is left to delete.
    manager.insertGroup(1, named("C"));
    manager.insertGroup(-1, named("D"));
    manager.replaceGroup(0, named("E"));
    EXPECT_TRUE(manager.deleteGroup("a"));
    EXPECT_FALSE(manager.deleteGroup("A"));
    EXPECT_EQ(orderOf(manager), "ECBD");
}

TEST(GroupManager, SuffixesEndAt999)
{
    GroupManager manager = managerOf("X");
    EXPECT_EQ(manager.getUniqueGroupName("Y"), "Y");
    // Takes suffixes 1 to 998, which leaves 999 as the last free one; after that the answer is an
    // empty name.
    for (int suffix = 1; suffix < 999; ++suffix)
        manager.addGroup(named("X (" + QString::number(suffix) + ")"));
    EXPECT_EQ(manager.getUniqueGroupName("X"), "X (999)");
    manager.addGroup(named("X (999)"));
    EXPECT_EQ(manager.getUniqueGroupName("X"), "");
}

TEST(GroupManager, AReleasedGroupReturnsToItsPlace)
{
    GroupManager manager = managerOf("ABC");
    {
        // The group goes back when released is destroyed, here at the end of the inner scope, to
        // index 1 and under its new name.
        auto released = manager.releaseGroup("B");
        EXPECT_EQ(orderOf(manager), "AC");
        released.group->setName("X");
    }
    // The temporary dies with the statement, which puts Y at index 2 in place of C.
    manager.releaseGroup(2).group = named("Y");
    EXPECT_EQ(manager.releaseGroup("unknown").index, -1);
    EXPECT_EQ(orderOf(manager), "AXY");

    manager.releaseGroup(0).group->setName("Y");
    EXPECT_EQ(orderOf(manager), "Y (1)XY");
}

TEST(GroupManager, MovedGroupsKeepTheirOrderAndStopAtTheEnds)
{
    // A selected group at the end blocks the one behind it: with 3 and 4 selected, neither E nor D
    // moves. For {0, 3} and step 2, A reaches index 2 while D stops at 4. Repeated and invalid
    // indexes are skipped.
    const struct {
        std::vector<int> indexes;
        int step;
        const char *order;
        int moved;
    } cases[] = {
        {{3, 4}, 1, "ABCDE", 0},       {{2, 1}, 2, "ADEBC", 2},        {{0, 2}, -1, "ACBDE", 1},
        {{0, 3}, 2, "BCAED", 2},       {{1, 1, 7, -1}, 1, "ACBDE", 1}, {{1, 3}, 0, "ABCDE", 0},
        {{1, 3}, INT_MIN, "BDACE", 2}, {{0}, INT_MAX, "BCDEA", 1},
    };
    for (const auto &[indexes, step, order, moved] : cases) {
        GroupManager manager = managerOf("ABCDE");
        EXPECT_EQ(manager.moveGroups(indexes, step), moved) << order;
        EXPECT_EQ(orderOf(manager), order);
    }

    GroupManager manager = managerOf("ABCDE");
    EXPECT_EQ(manager.moveGroup("B", 10), 4);
    EXPECT_EQ(manager.moveGroup(7, 1), -1);
    EXPECT_EQ(manager.moveGroups(QStringList{"D", "unknown"}, -1), 1);
    EXPECT_EQ(orderOf(manager), "ADCEB");
}

TEST(GroupManager, TheCountOfDistinctObjectsFollowsEveryChange)
{
    GroupManager manager = managerOf("AB");
    EXPECT_EQ(manager.getUniqueObjectsCount(), 0);
    // A holds 3, 1, 2 and B holds 4, 2: five entries, but four distinct objects because 2 is in
    // both.
    manager.releaseGroup("A").group->addObjectsToList({3, 1, 2});
    manager.releaseGroup("B").group->addObjectsToList({4, 2});
    EXPECT_EQ(manager.getObjectsCount(), 5);
    EXPECT_EQ(manager.getUniqueObjectsCount(), 4);
    manager.deleteGroup("A");
    EXPECT_EQ(manager.getUniqueObjectsCount(), 2);

    auto added = named("C");
    added->addObjectsToList({9});
    manager.addGroup(std::move(added));
    EXPECT_EQ(manager.getUniqueObjectsCount(), 3);
    manager.clear();
    EXPECT_EQ(manager.getUniqueObjectsCount(), 0);
}
