// Classification chains past the depth limit, without a root and in a loop, with an object on each reference, and
// many objects on one deep reference. A walk that climbed a chain again for each of its objects, or walked the whole
// path down to each object's reference, would grow with the square of its length or with the objects times the depth.
#include "chain_benchmarks.h"

#include "engine/objects/classification_iterator.h"
#include "engine/objects/model_data_holder.h"
#include "engine/predicate/classification.h"
#include "large_model.h"
#include "ratios.h"
#include "support/chains.h"

namespace bench {
namespace {

constexpr int Long = 200'000;
constexpr int Short = 20'000;
constexpr double GrowthLimit = 1.5 * Long / Short;
constexpr int ObjectsPerLevel = 10;

using test::ChainShape;

host::Host &chainModel(const std::string &work, ChainShape shape, int length)
{
    return keptHost(work + " " + std::to_string(length), [=](host::Model &model) {
        for (const host::ClassId reference : test::addChain(model, shape, length))
            model.classify(model.addObject({}), reference);
    });
}

/// One classification rule over every object of the chain.
void classifyingAChain(benchmark::State &state, const std::string &work, ChainShape shape, int length)
{
    objectsInfo.setPluginId(chainModel(work, shape, length).pluginId());
    ModelDataHolder().clearCachedModelData();

    predicate::Classification rule;
    rule.name.setValue("Deep");
    rule.reference.setActive(false);
    objects::ObjectIds matched;
    timed(state, [&] { objectsInfo.getMatchedObjects(matched, &rule); });
    // A benchmark that did other work than it claims has no time.
    const std::size_t classified = shape == ChainShape::Deep ? classification::Iterator::MaxDepth : 0;
    if (matched.size() != classified)
        state.SkipWithError(("matched " + std::to_string(matched.size()) + " objects").c_str());
}

/// Objects on the one reference at the end of a path that deep, ten for each level. A walk from the classification
/// down to each object's reference would grow with the objects times the depth.
void classifyingOnOnePath(benchmark::State &state, int depth)
{
    const int objectCount = ObjectsPerLevel * depth;
    host::Host &host = keptHost("on one path " + std::to_string(depth), [=](host::Model &model) {
        const host::ClassId reference = test::addChain(model, ChainShape::Deep, depth).back();
        for (int object = 0; object < objectCount; ++object)
            model.classify(model.addObject({}), reference);
    });
    objectsInfo.setPluginId(host.pluginId());
    ModelDataHolder().clearCachedModelData();

    predicate::Classification rule;
    rule.name.setValue("Deep");
    rule.reference.setOperation(predicate::Operation::Equal);
    rule.reference.setValue(QString::number(depth) + " Level");
    objects::ObjectIds matched;
    timed(state, [&] { objectsInfo.getMatchedObjects(matched, &rule); });
    if (matched.size() != std::size_t(objectCount))
        state.SkipWithError(("matched " + std::to_string(matched.size()) + " objects").c_str());
}

} // namespace

void addChainBenchmarks()
{
    const std::pair<std::string, ChainShape> shapes[] = {
        {"chain past the depth limit", ChainShape::Deep},
        {"chain without a root", ChainShape::Rootless},
        {"chain that loops", ChainShape::Loop},
    };
    for (const auto &[work, shape] : shapes) {
        for (const int length : {Long, Short})
            measure({work, length}, [=](benchmark::State &state) { classifyingAChain(state, work, shape, length); });
        compare({work, Long}, {work, Short}, GrowthLimit);
    }

    // The path grows with the objects, so that a walk of the path for each object would grow a hundredfold.
    const auto onOnePath = [](int depth) { return Measurement{"objects on one deep path", ObjectsPerLevel * depth}; };
    constexpr int Deep = classification::Iterator::MaxDepth;
    for (const int depth : {Deep, Deep / 10})
        measure(onOnePath(depth), [=](benchmark::State &state) { classifyingOnOnePath(state, depth); });
    compare(onOnePath(Deep), onOnePath(Deep / 10), GrowthLimit);
}

} // namespace bench
