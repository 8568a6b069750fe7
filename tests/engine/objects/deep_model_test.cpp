// Models far deeper than any real one: they must neither crash the host nor take more than linear time, which a
// quadratic walk would show here as a run of minutes.
#include "engine/engine_test.h"
#include "engine/objects/classification_iterator.h"
#include "engine/rules.h"
#include "support/chains.h"

namespace objects {
namespace {

using classification::Iterator;
using testing::ElementsAreArray;

class DeepModel : public test::EngineTest {};

TEST_F(DeepModel, ReferencesPastTheDepthLimitAreUnclassifiedInAnyOrder)
{
    constexpr int Depth = 75'000;
    // Each object adds a short stretch to the chain that the objects before it have built.
    ObjectIds objects;
    ObjectIds classified;
    const std::vector<host::ClassId> references = test::addChain(model, test::ChainShape::Deep, Depth);
    for (int depth = 1; depth <= Depth; ++depth) {
        if (depth % 5000 == 0 || depth == Iterator::MaxDepth + 1) {
            objects.push_back(model.addObject({}));
            model.classify(objects.back(), references[depth - 1]);
            if (depth <= Iterator::MaxDepth)
                classified.push_back(objects.back());
        }
    }
    reload();

    predicate::Classification rule;
    rule.name.setValue("Deep");
    rule.reference.setActive(false);
    EXPECT_THAT(test::matched(rule), ElementsAreArray(classified));

    // The deepest first, so that no shorter chain is known yet.
    Iterator iterator(host.pluginId());
    std::vector<int> lengths;
    for (auto id = objects.rbegin(); id != objects.rend(); ++id) {
        int length = 0;
        for (iterator.begin(*id); !iterator.end(); iterator.next())
            ++length;
        lengths.push_back(length);
    }
    std::vector<int> expected(objects.size() - classified.size(), 0);
    for (int depth = Iterator::MaxDepth; depth > 0; depth -= 5000)
        expected.push_back(depth + 1);
    EXPECT_EQ(lengths, expected);
}

TEST_F(DeepModel, AHierarchyOfFortyThousandLevelsIsMatchedAndColored)
{
    constexpr int Depth = 40'000;
    constexpr int Joint = Depth - 1000;
    ObjectIds chain{model.addObject({.entity = "Part"})};
    for (int level = 1; level < Depth; ++level)
        chain.push_back(model.addObject({.entity = level == Joint ? "Joint" : "Part", .parent = chain.back()}));
    reload();

    predicate::Bool rules;
    rules.add(test::rule<predicate::Entity>(predicate::Operation::Equal, "Joint"));
    rules.getPredicate(0)->setWithChildren(true);
    rules.getPredicate(0)->color = predicate::Color(0xFFFF0000, /*withChildren=*/true);
    EXPECT_THAT(test::matched(rules), testing::ElementsAre(chain[Joint], chain[Joint + 1]));

    // Every object above the joint looks in vain for a colour to inherit.
    objectsInfo.setPredicateObjectsColor(&rules);
    const auto isColored = [&](ObjectId id) { return host.view.state(id).fill.has_value(); };
    EXPECT_EQ(std::ranges::count_if(chain, isColored), Depth - Joint);
    EXPECT_FALSE(isColored(chain[Joint - 1]));
    EXPECT_TRUE(isColored(chain.back()));
}

/// 1,000 objects on one reference 10,000 levels deep, and one on every thousandth level above it. A walk from the
/// classification down to each object's references would test each reference again for every object below it.
class ManyObjectsOnOnePath : public DeepModel, public testing::WithParamInterface<bool> {
protected:
    static constexpr int Depth = Iterator::MaxDepth;
    static constexpr int OnTheDeepest = 1000;
};

TEST_P(ManyObjectsOnOnePath, EachReferenceIsTestedOnceForAllObjectsBelowIt)
{
    const std::vector<host::ClassId> references = test::addChain(model, test::ChainShape::Deep, Depth);
    std::vector<int> levels(OnTheDeepest, Depth);
    for (int level = 1; level < Depth; level += 1000)
        levels.push_back(level);
    if (GetParam())
        std::ranges::reverse(levels);
    ObjectIds expected; ///< those at level 5001 or below it
    for (const int level : levels) {
        const ObjectId object = model.addObject({});
        model.classify(object, references[level - 1]);
        if (level >= 5001)
            expected.push_back(object);
    }
    reload();

    predicate::Classification rule;
    rule.name.setValue("Deep");
    rule.reference.setValue("5001 Level");
    rule.reference.setOperation(predicate::Operation::Equal);
    // Matches as a group does, and answers how many references the rule tested.
    const auto testsMatching = [&](const ObjectIds &matches) {
        const std::uint64_t before = predicate::Classification::referencesTested();
        EXPECT_THAT(test::matched(rule), ElementsAreArray(matches));
        return predicate::Classification::referencesTested() - before;
    };
    EXPECT_LE(testsMatching(expected), std::uint64_t{Depth});
    rule.name.setValue("Other");
    EXPECT_LE(testsMatching({}), std::uint64_t{Depth});
}

INSTANTIATE_TEST_SUITE_P(, ManyObjectsOnOnePath, testing::Bool(),
                         [](const auto &info) { return info.param ? "ShallowFirst" : "DeepestFirst"; });

struct Chain {
    test::ChainShape shape;
    bool deepestFirst; ///< the order of the objects, one on each reference
    std::string name;
};

/// A chain of references with an object on each. Climbing a chain again for each of its objects takes quadratic time,
/// which shows here as a run of minutes.
class EveryShapeOfChain : public DeepModel, public testing::WithParamInterface<Chain> {
protected:
    static constexpr int Length = 75'000;

    static inline int climbs = 0;
    static inline decltype(viewer::p_get_classification_reference_data) climb = nullptr;
};

TEST_P(EveryShapeOfChain, ClimbsEachReferenceOnceAndClassifiesOnlyWithinTheDepthLimit)
{
    const std::vector<host::ClassId> references = test::addChain(model, GetParam().shape, Length);
    ObjectIds classified;
    for (int index = 0; index < Length; ++index) {
        const int level = GetParam().deepestFirst ? Length - 1 - index : index;
        const ObjectId object = model.addObject({});
        model.classify(object, references[level]);
        if (GetParam().shape == test::ChainShape::Deep && level < Iterator::MaxDepth)
            classified.push_back(object);
    }
    reload();

    climbs = 0;
    climb = viewer::p_get_classification_reference_data;
    const auto counted =
        test::replace(viewer::p_get_classification_reference_data, [](auto pluginId, auto handle, auto *record) {
            ++climbs;
            return climb(pluginId, handle, record);
        });
    predicate::Classification rule;
    rule.name.setValue("Deep");
    rule.reference.setActive(false);
    EXPECT_THAT(test::matched(rule), ElementsAreArray(classified));
    // One more for the handle above the top, which is no reference.
    EXPECT_LE(climbs, Length + 1);

    // Colouring asks the rule about every object in a pass of its own, here with the chain to be read afresh.
    predicate::Bool rules;
    auto colored = std::make_unique<predicate::Classification>();
    colored->copyFrom(rule);
    colored->color = predicate::Color(0xFFFF0000, /*withChildren=*/false);
    rules.add(std::move(colored));
    climbs = 0;
    predicate::Classification::resetIterator();
    objectsInfo.setPredicateObjectsColor(&rules);
    ObjectIds painted;
    std::ranges::copy_if(objectsInfo.allObjects(), std::back_inserter(painted),
                         [&](ObjectId id) { return host.view.state(id).fill.has_value(); });
    std::ranges::sort(classified);
    std::ranges::sort(painted);
    EXPECT_EQ(painted, classified);
    EXPECT_LE(climbs, Length + 1);
}

using enum test::ChainShape;
INSTANTIATE_TEST_SUITE_P(, EveryShapeOfChain,
                         testing::Values(Chain{Deep, false, "DeepTopFirst"}, Chain{Deep, true, "DeepDeepestFirst"},
                                         Chain{Rootless, false, "RootlessTopFirst"},
                                         Chain{Rootless, true, "RootlessDeepestFirst"},
                                         Chain{Loop, false, "LoopTopFirst"}, Chain{Loop, true, "LoopDeepestFirst"}),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace objects
