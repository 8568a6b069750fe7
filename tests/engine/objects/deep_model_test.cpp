// Models far deeper than any real one: they must neither crash the host nor take more than linear time, which a
// quadratic walk would show here as a run of minutes.
#include "engine/engine_test.h"
#include "engine/objects/classification_iterator.h"
#include "engine/rules.h"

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
    host::ClassId reference = model.addClassification("Deep");
    for (int depth = 1; depth <= Depth; ++depth) {
        reference = model.addReference(reference, QString::number(depth), "Level");
        if (depth % 5000 == 0 || depth == Iterator::MaxDepth + 1) {
            objects.push_back(model.addObject({}));
            model.classify(objects.back(), reference);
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

} // namespace
} // namespace objects
