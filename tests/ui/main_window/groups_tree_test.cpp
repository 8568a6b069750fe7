// The tree of rows and the decisions taken on it, without a window.
#include "engine/model/group_manager.h"
#include "support/test.h"
#include "ui/main_window/action_states.h"
#include "ui/main_window/groups_tree.h"
#include "ui/main_window/navigation_bar_controller.h"

using namespace testing;

namespace {

// The caller owns the group. Without ids it has a text row but no object rows.
std::unique_ptr<model::Group> listGroup(const QString &name, const objects::ObjectIds &ids = {})
{
    auto group = std::make_unique<model::Group>(predicate::Mode::List, name);
    group->addObjectsToList(ids);
    return group;
}

/// One group for each letter.
model::GroupManager groupsNamed(const QString &letters)
{
    model::GroupManager groups;
    for (const QChar letter : letters)
        groups.addGroup(listGroup(letter));
    return groups;
}

// Names of one letter let a whole order be compared as one short string.
QString orderOf(const GroupsTree &tree)
{
    QString letters;
    for (const GroupNode *node : tree.groupNodes())
        letters += node->getName();
    return letters;
}

TEST(GroupsTreeTest, RowsMoveAsTheirGroupsDo)
{
    // Each case gives the names, the shift, the resulting order and how many groups moved. Shifts
    // stop at the ends: "b" by -3 moves one place. A group at the edge blocks its chosen
    // neighbour, so "f" and "g" by 1 do not move. Order, repeats and unknown names in the list
    // make no difference.
    const struct {
        QStringList names;
        int delta;
        QString order;
        int moved;
    } cases[] = {
        {{"a"}, -3, "abcdefg", 0},      {{"b"}, -3, "bacdefg", 1},      {{"f", "g"}, -3, "abfgcde", 2},
        {{"b", "c"}, -3, "bcadefg", 2}, {{"a", "c"}, -1, "acbdefg", 1}, {{"f", "a", "?", "a"}, 2, "bcadegf", 2},
        {{"g", "f"}, 1, "abcdefg", 0},  {{"c"}, 0, "abcdefg", 0},
    };
    for (const auto &[names, delta, order, moved] : cases) {
        SCOPED_TRACE(names.join(' ').toStdString() + " by " + std::to_string(delta));
        model::GroupManager groups = groupsNamed("abcdefg");
        GroupsTree tree(groups.getGroups());
        GroupsTree::GroupNodes nodes = tree.findGroupNodes(names);
        // An unknown name such as "?" yields a null node, which has to go before the check on
        // movability.
        std::erase(nodes, nullptr);

        EXPECT_EQ(canMoveGroups(nodes, delta), moved > 0);
        EXPECT_EQ(tree.moveGroupNodes(names, delta), moved);
        EXPECT_EQ(orderOf(tree), order);
        // The tree and the manager each carry out the move on their own data. A tree built afresh
        // from the manager must agree with the one moved directly, or the rows would no longer
        // match the groups.
        groups.moveGroups(names, delta);
        EXPECT_EQ(orderOf(GroupsTree(groups.getGroups())), order);
    }
}

TEST(GroupsTreeTest, ReplacedAndRecreatedRowsKeepTheirPlaceAndMarks)
{
    const model::GroupManager groups = groupsNamed("abc");
    GroupsTree tree(groups.getGroups());
    tree.findGroupNode("b")->getFirstChild()->expand();
    tree.findGroupNode("b")->setCurrentlyEdited(true);
    // The unknown name must be passed over without disturbing the mark on "b".
    tree.setCheckedGroupNodes({"b", "unknown"}, true);

    // The tree gets a bare pointer and this variable keeps the ownership, so it has to live as
    // long as the tree uses the row.
    const auto replacement = listGroup("x", {7});
    GroupNode *node = tree.replaceGroupNode("b", replacement.get());
    // The object is added after the row was replaced, so the child rows are out of date until they
    // are recreated.
    replacement->addObjectsToList({5});
    ASSERT_TRUE(tree.recreateGroupChildNodes("x"));

    EXPECT_EQ(orderOf(tree), "axc");
    EXPECT_THAT(tree.findGroupNodes({"b", "x"}), ElementsAre(nullptr, node));
    EXPECT_TRUE(node->get_expanded() && node->is_checked() && node->getFirstChild()->get_expanded());
    // The ids are ordered, so 5 comes first and 7 second. The edit mark was set on the group row
    // alone, and must also hold for object rows made afterwards.
    const Node *secondObject = node->getFirstChild()->getChild(1);
    EXPECT_TRUE(secondObject->getCurrentlyEdited());
    EXPECT_EQ(generateNodeOrdinalNumber(secondObject), "2.2");
    EXPECT_EQ(generateNodeOrdinalNumber(node->getFirstChild()), "");
    // Three groups with a text row each make 6, and the two objects of "x" add 2. One more is
    // counted besides them.
    EXPECT_EQ(tree.count(), 1 + 3 * 2 + 2);
}

TEST(GroupsTreeTest, AnObjectCountsOnceAmongTheChosenRows)
{
    model::GroupManager groups;
    groups.addGroup(listGroup("a", {5, 6, 9}));
    groups.addGroup(listGroup("b", {1, 2, 6}));
    const GroupsTree tree(groups.getGroups());
    Node *textOfA = tree.findGroupNode("a")->getFirstChild();
    Node *textOfB = tree.findGroupNode("b")->getFirstChild();

    // The text row of "a" stands for 5, 6 and 9. The object rows add 5 again, 1, and 6 by way of
    // "b", so four distinct ids remain.
    const Nodes nodes{textOfA, textOfA->getChild(0), textOfB->getChild(0), textOfB->getChild(2)};
    EXPECT_THAT(getObjectIds(nodes), ElementsAre(1, 5, 6, 9));
    const ChoiceSummary summary(nodes);
    EXPECT_THAT((std::array{summary.groups.size(), summary.textCount, summary.objectCount, summary.matchingCount}),
                ElementsAre(0, 1, 3, 4));
}

TEST(NavigationBarTest, ALongNameIsCutBetweenCharacters)
{
    const auto captionOf = [](const QString &name) { return NavigationBarController::getCaption(TextNode(name)); };
    EXPECT_EQ(captionOf(QString(30, 'a')), QString(30, 'a'));
    EXPECT_EQ(captionOf(QString(31, 'a')), QString(30, 'a') + "…");
    // The brick takes two UTF-16 units, which makes 31 in all. A cut at 30 would split the pair,
    // so the caption must stop at 29.
    EXPECT_EQ(captionOf(QString(29, 'a') + "🧱"), QString(29, 'a') + "…");
}

} // namespace
