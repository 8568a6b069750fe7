/*
 * Checks how a model::Group gets its objects and colours, either from the rules of a selector or
 * from a list filled by hand. The fixture puts three objects into the simulated host model and
 * reloads the engine; a test may add more and must then reload again. A Group built from a
 * selector computes its objects at construction, and the tests read ids, names and colours from
 * it. The later tests use regular expressions that are too costly to finish, and check what is
 * left of a rule's results.
 */
#include "engine/model/group.h"

#include "engine/engine_test.h"
#include "engine/rules.h"

using model::Group;
using objects::NoColor;
using predicate::Entity;
using predicate::Mode;
using predicate::Operation;
using test::rule;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr objects::Argb red = 0xFFFF0000;
constexpr objects::Argb blue = 0xFF0000FF;

class GroupTest : public test::EngineTest {
protected:
    // Member initialisers run before this body, so the three objects below are in the model when
    // it is reloaded.
    GroupTest() { reload(); }

    // The ids fall from 30 to 10 in order of creation, while the rule-based tests expect ascending
    // ids, so a result left in creation order would show.
    const viewer::ObjectId wall = model.addObject({.entity = "IfcWall", .name = "North", .guid = "g1", .id = 30});
    const viewer::ObjectId door = model.addObject({.entity = "IfcDoor", .name = "Front", .id = 20});
    const viewer::ObjectId slab = model.addObject({.entity = "IfcSlab", .name = "Floor", .id = 10});
};

} // namespace

TEST_F(GroupTest, RulesGiveTheObjectsAndTheirColours)
{
    const auto selector =
        test::selectorOf("G", rule<Entity>(Operation::Equal, "IfcDoor"), rule<Entity>(Operation::Equal, "IfcWall", red),
                         rule<Entity>(Operation::Equal, "IfcRoof", red), rule<Entity>(Operation::Any, "", blue));
    // Index 3 is the blue rule for any entity. Switched off, it must add neither the slab nor its
    // colour.
    selector->include.getPredicate(3)->setActive(false);
    Group group(*selector);

    EXPECT_THAT(group.getObjectIds(), ElementsAre(door, wall));
    EXPECT_EQ(group.getObject(slab), nullptr);
    EXPECT_EQ(group.getObject(wall)->getName(), "North");
    EXPECT_EQ(group.getObject(wall)->getGuid(), "g1");
    EXPECT_EQ(group.getObject(wall)->getColor(), red);
    EXPECT_THAT(group.getColors(), ElementsAre(NoColor, red));
    // The objects of this group come from rules, so edits by hand are refused through the return
    // value and change nothing.
    EXPECT_EQ(group.addObjectsToList({slab}), 0);
    EXPECT_FALSE(group.removeObjectsFromList({wall}));
    EXPECT_FALSE(group.setObjectColor(wall, blue));

    // Recolouring a whole group is allowed even with rules, and the copy has objects of its own:
    // the door turns blue there and keeps NoColor in the original.
    Group copy = group;
    EXPECT_TRUE(copy.setColor(blue));
    EXPECT_THAT(copy.getColors(), ElementsAre(blue));
    EXPECT_EQ(copy.getObject(door)->getColor(), blue);
    EXPECT_EQ(group.getObject(door)->getColor(), NoColor);
    EXPECT_EQ(group.getObjectColor(wall), red);
}

TEST_F(GroupTest, FindsItsObjectsWhenTheyCameInTheHostsOrder)
{
    const auto selector = test::selectorOf("G", rule<Entity>(Operation::Equal, "IfcDoor"));
    // Negation turns the door rule into everything but the door.
    selector->setNegation(true);
    const Group group(*selector);
    EXPECT_THAT(group.getObjectIds(), ElementsAre(slab, wall));
    EXPECT_NE(group.getObject(slab), nullptr);

    // A Group takes its objects when it is built, so the changed mode needs a new one.
    selector->mode = Mode::Visible;
    EXPECT_EQ(Group(*selector).getObjectsCount(), 0);
}

TEST_F(GroupTest, AListKeepsIdsThatTheModelLacks)
{
    Group group(Mode::List, "G");
    EXPECT_EQ(group.getSelectorText(), "text.NoObjects");
    // An empty list has nothing to colour, so the call reports no change.
    EXPECT_FALSE(group.setColor(red));
    EXPECT_THAT(group.getColors(), IsEmpty());

    // Counts what was really added: the second wall is a duplicate, while 99 counts although the
    // model has no such object.
    EXPECT_EQ(group.addObjectsToList({wall, 99, wall, door}), 3);
    EXPECT_EQ(group.getObject(99)->getName(), "text.InvalidObject");
    EXPECT_EQ(group.getSelectorText(), "text.ObjectList");
    // One hit is enough for true: the door is removed, and the slab was never in the list.
    EXPECT_TRUE(group.removeObjectsFromList({door, slab}));
    EXPECT_THAT(group.getObjectIds(), ElementsAre(wall, 99));
}

TEST_F(GroupTest, TheColoursOfAListFollowEachRecolouredObject)
{
    Group group(Mode::List, "G");
    group.addObjectsToList({wall, door});
    EXPECT_TRUE(group.setObjectColor(wall, red));
    // False means that nothing changed, here because the wall is red already and below because the
    // slab is not in the list.
    EXPECT_FALSE(group.setObjectColor(wall, red));
    EXPECT_FALSE(group.setObjectColor(slab, blue));
    EXPECT_THAT(group.getColors(), UnorderedElementsAre(NoColor, red));
    // The wall is red already, so this takes the last object from NoColor, and that colour must
    // vanish from the set.
    group.setObjectColor(door, red);
    EXPECT_THAT(group.getColors(), ElementsAre(red));
    group.setObjectColor(door, NoColor);
    EXPECT_THAT(group.getColors(), UnorderedElementsAre(NoColor, red));

    group.setColor(blue);
    group.setObjectColor(door, red);
    EXPECT_THAT(group.getColors(), UnorderedElementsAre(blue, red));
    group.setObjectColor(wall, red);
    EXPECT_THAT(group.getColors(), ElementsAre(red));
}

TEST_F(GroupTest, ARunawayExpressionMatchesNothingAndLeavesTheOtherRulesTheirObjects)
{
    // The names hold no "b", so the nested repetitions can try a huge number of ways to split each
    // run of "a" before they fail. Ids from 100 up stay clear of the fixture's 10 to 30.
    for (int i = 0; i < 2000; ++i)
        model.addObject({.entity = "IfcWall", .name = QString(i % 50, u'a') + "Wall", .id = 100 + viewer::ObjectId(i)});
    reload();
    const QString runaway = QString("(a*)*").repeated(2000) + "b";
    const auto selector = test::selectorOf("G", rule<predicate::Name>(Operation::RegularExpression, runaway),
                                           rule<Entity>(Operation::Equal, "IfcDoor"));
    EXPECT_THAT(Group(*selector).getObjectIds(), ElementsAre(door));
    EXPECT_THAT(Group(*selector).getObjectIds(), ElementsAre(door));
}

TEST_F(GroupTest, ARunawayExpressionMatchesNoObjectThatItFoundBeforeItWasGivenUp)
{
    // The expression finds "ab" at once, and is given up on the texts after it.
    const viewer::ObjectId first = model.addObject({.entity = "IfcWall", .name = "ab", .id = 1});
    for (int i = 0; i < 2000; ++i)
        model.addObject({.entity = "IfcWall", .name = QString(40, u'a') + "c", .id = 100 + viewer::ObjectId(i)});
    reload();
    const QString runaway = QString("(a*)*").repeated(20) + "b";
    const auto selector = test::selectorOf("G", rule<predicate::Name>(Operation::RegularExpression, runaway),
                                           rule<Entity>(Operation::Equal, "IfcDoor"));
    // Proves that the expression does match this object; otherwise its absence from the group
    // below would show nothing.
    ASSERT_TRUE(selector->include.getPredicate(0)->evaluate(first).matched);
    // The group's copy of the rule starts with a budget of its own.
    EXPECT_THAT(Group(*selector).getObjectIds(), ElementsAre(door));
}

TEST_F(GroupTest, ARuleGivenUpWhileColouringKeepsNoneOfTheObjectsItFound)
{
    // Matching finds "ab" and never asks the rule about a door; the colours ask it about every object found.
    const viewer::ObjectId first = model.addObject({.entity = "IfcWall", .name = "ab", .id = 1});
    std::vector<viewer::ObjectId> doors{door};
    for (viewer::ObjectId id = 100; id < 150; ++id)
        doors.push_back(model.addObject({.entity = "IfcDoor", .name = QString(40, u'a') + "c", .id = id}));
    reload();
    const QString runaway = QString("(a*)*").repeated(20) + "b";
    const auto selector = test::selectorOf("G", rule<Entity>(Operation::Equal, "IfcDoor"),
                                           rule<predicate::Name>(Operation::RegularExpression, runaway, red));
    // Asks a separate rule with the same expression, so the selector's own rule is still unused
    // when the group is built.
    ASSERT_TRUE(rule<predicate::Name>(Operation::RegularExpression, runaway)->evaluate(first).matched);

    const Group group(*selector);
    // The wall "ab" is missing because only the abandoned rule had found it; the doors stay
    // through the entity rule.
    EXPECT_THAT(group.getObjectIds(), testing::ElementsAreArray(doors));
    EXPECT_EQ(group.getObject(door)->getColor(), NoColor);
}

TEST_F(GroupTest, AFairExpressionGoesOnPastANameTooLongForIt)
{
    const viewer::ObjectId first = model.addObject({.entity = "IfcWall", .name = "ab", .id = 1});
    // Repeating the capture 50,000 times is too much for this one name. Object 3, which is still
    // found, shows that the rule was not given up, and only object 2 drops out.
    model.addObject({.entity = "IfcWall", .name = QString(50'000, u'x'), .id = 2});
    const viewer::ObjectId last = model.addObject({.entity = "IfcWall", .name = "cd", .id = 3});
    reload();
    const auto selector = test::selectorOf("G", rule<predicate::Name>(Operation::RegularExpression, "(.)*"));
    EXPECT_THAT(Group(*selector).getObjectIds(), ElementsAre(first, last, slab, door, wall));
}
