/*
 * Checks which objects a rule selects and which colour each object ends up with. The fixture
 * builds a small tree, storey over wall and slab, wall over door, with the roof apart. Tests put
 * rules into a Bool or Selector, then either collect ids through objectsInfo or colour the view
 * and read the fills back as letters. Ids fall from 50 to 10 in the order the host lists the
 * objects, so host order and ascending order can be told apart.
 */
#include "engine/engine_test.h"
#include "engine/rules.h"

namespace objects {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Argb Red = 0xFFFF0000;
constexpr Argb Blue = 0xFF0000FF;

/// The host's order is not that of the ids.
class Matching : public test::EngineTest {
protected:
    // The member initializers below run before this body, so the reload sees all five objects.
    // They run in order of declaration, which is why a parent stands before its children.
    Matching() { objectsInfo.reloadObjects(); }

    static predicate::Predicate &addRule(predicate::Multi &parent, const QString &entity,
                                         predicate::Operation operation = predicate::Operation::Equal)
    {
        parent.add(test::rule<predicate::Entity>(operation, entity));
        return *parent.getPredicate(parent.getCount() - 1);
    }

    static ObjectIds matched(const predicate::Predicate *predicate)
    {
        // The 99 shows whether the old contents are dropped, even when the predicate is null.
        ObjectIds ids{99};
        objectsInfo.getMatchedObjects(ids, predicate);
        return ids;
    }

    /// One letter for each object: red, blue or none.
    std::string colors(const predicate::Multi &rules)
    {
        objectsInfo.setPredicateObjectsColor(&rules);
        std::string letters;
        for (const ObjectId id : {storey, wall, door, slab, roof}) {
            // The host keeps fills with red and blue swapped, so the expected colour is swapped
            // before it is compared. Any fill other than red counts as blue.
            const auto fill = host.view.state(id).fill;
            letters += !fill ? '-' : *fill == swapRedAndBlue(Red) ? 'r' : 'b';
        }
        return letters;
    }

    const ObjectId storey = model.addObject({.entity = "Storey", .id = 50});
    const ObjectId wall = model.addObject({.entity = "Wall", .parent = storey, .id = 40});
    const ObjectId door = model.addObject({.entity = "Door", .parent = wall, .id = 30});
    const ObjectId slab = model.addObject({.entity = "Slab", .parent = storey, .id = 20});
    const ObjectId roof = model.addObject({.entity = "Roof", .id = 10});
};

TEST_F(Matching, ChildrenComeOneLevelDeepOnceAndUnlessExcluded)
{
    predicate::Selector selector;
    selector.include.clear();
    addRule(selector.include, "Storey").setWithChildren(true);
    addRule(selector.include, "Slab");
    // The storey brings in wall and slab but not the door, which is two levels down. The slab also
    // matches its own rule and still comes once; the ids ascend: 20, 40, 50.
    EXPECT_THAT(matched(&selector), ElementsAre(slab, wall, storey));

    addRule(selector.exclude, "Wall");
    EXPECT_THAT(matched(&selector), ElementsAre(slab, storey));
    EXPECT_THAT(matched(&selector.include), ElementsAre(slab, wall, storey));
    EXPECT_THAT(matched(nullptr), IsEmpty());
}

TEST_F(Matching, NegatedResultsComeInTheHostsOrder)
{
    predicate::Bool rules;
    addRule(rules, "Wall").setWithChildren(true);
    ObjectIds others;
    objectsInfo.getNotMatchedObjects(others, &rules);
    // Wall and door match, so the rest comes as 50, 20, 10, the host's order. With negation on,
    // the two calls trade results, and the directly matched ids 30 and 40 ascend again.
    EXPECT_THAT(others, ElementsAre(storey, slab, roof));

    rules.setNegation(true);
    EXPECT_EQ(matched(&rules), others);
    objectsInfo.getNotMatchedObjects(others, &rules);
    EXPECT_THAT(others, ElementsAre(door, wall));
}

TEST_F(Matching, TheModeSaysWhereASelectorsObjectsComeFrom)
{
    predicate::Selector selector(predicate::Mode::List);
    // 777 is no object of the model: a list is handed over as it stands, without a check against
    // the host.
    selector.list.addObject(777);
    ObjectIds ids{1};
    objectsInfo.getObjects(ids, &selector);
    EXPECT_THAT(ids, ElementsAre(777));

    selector.mode = predicate::Mode::All;
    objectsInfo.getObjects(ids, &selector);
    // After a call in mode All the vector still reads 777, not the model's five ids, so callers
    // can't use it to list everything.
    EXPECT_THAT(ids, ElementsAre(777));

    selector.mode = predicate::Mode::Custom;
    objectsInfo.getObjects(ids, &selector);
    EXPECT_THAT(ids, ElementsAre(roof, slab, door, wall, storey));
}

TEST_F(Matching, TheLastActiveColoredRuleWinsAndTheRootGetsNoColor)
{
    predicate::Bool rules;
    addRule(rules, "Wall", predicate::Operation::NotEqual).color.value = Red;
    predicate::Predicate &doors = addRule(rules, "Door");
    doors.color.value = Blue;
    // This rule matches the door too but has no colour, so it must not wipe out the blue of the
    // rule before it.
    addRule(rules, "Door");
    EXPECT_EQ(colors(rules), "r-brr");

    doors.setActive(false);
    EXPECT_EQ(colors(rules), "r-rrr");
    rules.clear();
    EXPECT_EQ(colors(rules), "-----");
}

TEST_F(Matching, AColorFlowsDownFromTheNearestAncestorThatPassesItOn)
{
    model.addChild(door, storey); // a circle
    model.addChild(wall, slab);   // a second parent
    predicate::Bool rules;
    addRule(rules, "Storey").color = predicate::Color(Red, true);
    // The walk down from the storey has to end in spite of the circle. The roof is not below the
    // storey and stays plain.
    EXPECT_EQ(colors(rules), "rrrr-");

    predicate::Predicate &walls = addRule(rules, "Wall");
    walls.color = predicate::Color(Blue, false);
    // The wall takes blue for itself but does not pass it on, so the door still gets the storey's
    // red. Once it does pass it on, the door turns blue, while the slab stays red although the
    // wall is its second parent.
    EXPECT_EQ(colors(rules), "rbrr-");
    walls.color.withChildren = true;
    EXPECT_EQ(colors(rules), "rbbr-");
}

TEST_F(Matching, ARuleGivenUpWhileColouringGivesNoObjectItsColour)
{
    // Level order reaches "ab" first, which the rule matches, and then more texts than it may fail on.
    const ObjectId first = model.addObject({.entity = "Wall", .name = "ab"});
    ObjectIds costly;
    for (int i = 0; i < 10; ++i)
        costly.push_back(model.addObject({.entity = "Door", .name = QString(40, u'a') + "c"}));
    reload();
    predicate::Bool rules;
    addRule(rules, "Door").color.value = Blue;
    // Added last, so its red would win wherever it matched. Once the rule is given up, even the
    // "ab" it had already matched must end without a fill, while the door rule keeps its blue.
    rules.add(
        test::rule<predicate::Name>(predicate::Operation::RegularExpression, QString("(a*)*").repeated(20) + "b", Red));

    EXPECT_EQ(colors(rules), "--b--");
    EXPECT_FALSE(host.view.state(first).fill.has_value());
    for (const ObjectId id : costly)
        EXPECT_EQ(host.view.state(id).fill, swapRedAndBlue(Blue));
}

} // namespace
} // namespace objects
