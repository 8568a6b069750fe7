// The engine's work on a large model, against the host's bare pass and against a model a tenth of the size.
#include "engine_benchmarks.h"

#include "engine/model/selectors_file.h"
#include "engine/objects/classification_iterator.h"
#include "engine/objects/model_data_holder.h"
#include "engine/predicate/value_predicates.h"
#include "frame/viewer/functions.h"
#include "large_model.h"
#include "platform/core/string_list.h"
#include "ratios.h"
#include "support/chains.h"

#include <optional>

namespace bench {
namespace {

using benchmark::State;

constexpr int Large = 1'000'000;
constexpr int Small = 100'000;
constexpr double GrowthLimit = 15;
/// Ten times as many scattered ids also take id tables that no longer fit the processor's caches: on a quiet machine
/// the host's own pass then grows by up to 17.
constexpr double ScatteredGrowthLimit = 20;
constexpr int DeepLevels = 1'000'000;
/// A classification rule reads and tests each level once, for all the objects below it: ten times the depth may take
/// ten times as long, and half as much again.
constexpr double DeepGrowthLimit = 1.5 * 10;

constexpr char EntityRule[] = R"(<Entity Operation="Equal">IfcWall</Entity>)";
constexpr char NameRule[] = R"(<Name Operation="Match">oak</Name>)";
constexpr char PropertyRule[] = R"(
    <Property><Name Operation="Equal">Length</Name><Value Operation="Greater">98.5</Value></Property>)";
constexpr char ClassificationRule[] = R"(
    <Classification>
        <ClassificationName Operation="Any"/>
        <ClassificationReference Operation="StartsWith">42.</ClassificationReference>
    </Classification>)";

/// A benchmark that did other work than it claims has no time.
void expect(State &state, std::size_t actual, std::size_t expected)
{
    if (actual != expected)
        state.SkipWithError(("got " + std::to_string(actual) + ", not " + std::to_string(expected)).c_str());
}

/// Leaves the engine's caches as a model load does.
host::Host &loadedModel(int objectCount, Ids ids)
{
    host::Host &host = largeModel(objectCount, ids);
    objectsInfo.setPluginId(host.pluginId());
    ModelDataHolder().clearCachedModelData();
    return host;
}

QByteArray documentWith(const QByteArray &rules)
{
    return R"(<SelectorsFile Version="1"><Selectors><Selector Name="Group" Mode="Custom"><Include>)" + rules +
           "</Include></Selector></Selectors></SelectorsFile>";
}

void addListOfAllObjects(SelectorsFile &file)
{
    auto selector = std::make_unique<predicate::Selector>(predicate::Mode::List);
    selector->list.addObjects(objectsInfo.allObjects());
    file.groups.addGroup(std::make_unique<model::Group>(std::move(selector)));
}

/// The least that any plug-in must do to judge properties.
void barePass(State &state, int objectCount, Ids ids)
{
    const viewer::PluginId pluginId = loadedModel(objectCount, ids).pluginId();
    std::vector<viewer::PropertySetData2> rows(1000);
    std::size_t total = 0;
    timed(state, [&] {
        for (const viewer::ObjectId id : objectsInfo.allObjects())
            total += viewer::get_object_properties2(pluginId, id, 2, rows.data(), std::ssize(rows));
    });
    expect(state, total, 24 * objectCount);
}

void modelLoad(State &state, int objectCount, Ids ids)
{
    objectsInfo.setPluginId(largeModel(objectCount, ids).pluginId());
    objectsInfo.internalClearAllData();
    ModelDataHolder holder;
    timed(state, [&] { holder.clearCachedModelData(); });

    platform::StringList names;
    holder.loadPropertyNames(names, 0, nullptr);
    expect(state, names.count(), 20);
}

/// From reading the selector to the finished group, which holds one in `share` of the objects.
void loadGroup(State &state, int objectCount, Ids ids, const QByteArray &document, int share)
{
    loadedModel(objectCount, ids);
    SelectorsFile file;
    timed(state, [&] { file.load(document, false); });
    expect(state, file.groups.getObjectsCount(), objectCount / share);
}

auto rule(const char *xml, int share)
{
    return
        [=](State &state, int objectCount, Ids ids) { loadGroup(state, objectCount, ids, documentWith(xml), share); };
}

void coloring(State &state, int objectCount, Ids ids)
{
    host::Host &host = loadedModel(objectCount, ids);
    SelectorsFile file;
    file.load(documentWith(QByteArray(EntityRule) + PropertyRule), false);
    predicate::Bool rules;
    rules.copyFrom(file.groups.getGroup(0)->getSelector()->include);
    rules.getPredicate(0)->color = predicate::Color(0xFF808080, true);
    rules.getPredicate(1)->color = predicate::Color(0xFFFF0000);

    host.view.reset();
    loadedModel(objectCount, ids);
    timed(state, [&] { objectsInfo.setPredicateObjectsColor(&rules); });
    // Every parent is a wall and passes its colour on.
    const auto isColored = [&](viewer::ObjectId id) { return host.view.state(id).fill.has_value(); };
    expect(state, std::ranges::count_if(objectsInfo.allObjects(), isColored), objectCount);
}

/// Every object is the parent of the next, and only the deepest hundredth is coloured: the others find nothing to
/// inherit.
void coloringAChain(State &state, int objectCount)
{
    host::Host &host = keptHost("chain " + std::to_string(objectCount), [&](host::Model &model) {
        for (host::ObjectId parent = 0; model.objects().size() < std::size_t(objectCount);)
            parent = model.addObject(
                {.entity = model.objects().size() < objectCount * 0.99 ? "Part" : "End", .parent = parent});
    });
    objectsInfo.setPluginId(host.pluginId());
    ModelDataHolder().clearCachedModelData();

    auto ends = std::make_unique<predicate::Entity>();
    ends->setOperation(predicate::Operation::Equal);
    ends->setValue("End");
    ends->color = predicate::Color(0xFF808080, /*withChildren=*/true);
    predicate::Bool rules;
    rules.add(std::move(ends));
    host.view.reset();
    timed(state, [&] { objectsInfo.setPredicateObjectsColor(&rules); });
    const auto isColored = [&](viewer::ObjectId id) { return host.view.state(id).fill.has_value(); };
    expect(state, std::ranges::count_if(objectsInfo.allObjects(), isColored), objectCount / 100);
}

/// Objects whose one reference lies that deep in a classification, so many that a walk from the classification down to
/// each of them would walk a million levels in all.
void classifyingDeepObjects(State &state, int depth)
{
    host::Host &host = keptHost("classified at " + std::to_string(depth), [&](host::Model &model) {
        const host::ClassId reference = test::addChain(model, test::ChainShape::Deep, depth).back();
        for (int object = 0; object < DeepLevels / depth; ++object)
            model.classify(model.addObject({}), reference);
    });
    objectsInfo.setPluginId(host.pluginId());
    ModelDataHolder().clearCachedModelData();

    SelectorsFile file;
    timed(state, [&] { file.load(documentWith(ClassificationRule), false); });
    expect(state, file.groups.getObjectsCount(), 0);
}

void complement(State &state, int objectCount, Ids ids)
{
    loadedModel(objectCount, ids);
    objects::ObjectIds half;
    for (std::size_t position = 0; position < objectsInfo.allObjects().size(); position += 2)
        half.push_back(objectsInfo.allObjects()[position]);
    objects::ObjectIds others;
    timed(state, [&] { others = objectsInfo.getComplement(half); });
    expect(state, others.size(), objectCount / 2);
}

void saveList(State &state, int objectCount, Ids ids)
{
    loadedModel(objectCount, ids);
    SelectorsFile file;
    addListOfAllObjects(file);
    QByteArray document;
    timed(state, [&] { file.save(document); });
    expect(state, document.count("<Id>"), objectCount);
}

void loadList(State &state, int objectCount, Ids ids)
{
    QByteArray document;
    {
        loadedModel(objectCount, ids);
        SelectorsFile file;
        addListOfAllObjects(file);
        file.save(document);
    }
    loadGroup(state, objectCount, ids, document, 1);
}

} // namespace

void addEngineBenchmarks()
{
    struct Work {
        std::string name;
        std::function<void(State &, int objectCount, Ids ids)> run;
        std::optional<double> passes; ///< the most bare passes it may take
    };
    const Work works[] = {
        {"model load", modelLoad, 12},
        {"entity rule", rule(EntityRule, 10), 3},
        {"property rule", rule(PropertyRule, 100), 6},
        {"name rule", rule(NameRule, 100), 8},
        {"classification rule", rule(ClassificationRule, 100), 8},
        {"colouring", coloring},
        {"complement", complement},
        {"save list", saveList},
        {"load list", loadList},
    };

    // Each order of ids is measured against its own bare pass, since the host too finds scattered ids another way.
    for (const auto &[ids, suffix] : {std::pair{Ids::Ascending, ""}, std::pair{Ids::Scattered, ", scattered"}}) {
        // Scattered ids spend their time on misses in the id tables, which other programs on the machine make more
        // or fewer, and the small model's most: it takes many runs of both sizes to find each at its fastest.
        const int repetitions = ids == Ids::Scattered ? 3 * Repetitions : Repetitions;
        const double growthLimit = ids == Ids::Scattered ? ScatteredGrowthLimit : GrowthLimit;
        const auto measureBoth = [&](const std::string &work, const auto &run) {
            for (const int objectCount : {Large, Small}) {
                const auto once = [=](State &state) { run(state, objectCount, ids); };
                measure({work, objectCount}, once, repetitions);
            }
        };
        const Measurement pass{std::string("bare pass") + suffix, Large};
        // The host's own growth, which every work below includes.
        measureBoth(pass.work, barePass);
        compare(pass, {pass.work, Small}, growthLimit);
        for (const Work &work : works) {
            const std::string name = work.name + suffix;
            measureBoth(name, work.run);
            if (work.passes)
                compare({name, Large}, pass, *work.passes);
        }
        for (const Work &work : works)
            compare({work.name + suffix, Large}, {work.name + suffix, Small}, growthLimit);
    }

    for (const int objectCount : {Small, Small / 10})
        measure({"colouring a chain", objectCount}, [=](State &state) { coloringAChain(state, objectCount); });
    compare({"colouring a chain", Small}, {"colouring a chain", Small / 10}, GrowthLimit);
    // A walk from the classification down to each object would walk a million levels at either depth, and show as 1.
    constexpr int Deep = classification::Iterator::MaxDepth;
    for (const int depth : {Deep, Deep / 10})
        measure({"deep classification", depth}, [=](State &state) { classifyingDeepObjects(state, depth); });
    compare({"deep classification", Deep}, {"deep classification", Deep / 10}, DeepGrowthLimit);
}

} // namespace bench
