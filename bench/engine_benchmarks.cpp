// The engine's work on a large model, against the host's bare pass and against a model a tenth of the size.
#include "engine_benchmarks.h"

#include "engine/model/selectors_file.h"
#include "engine/objects/model_data_holder.h"
#include "frame/viewer/functions.h"
#include "large_model.h"
#include "platform/core/string_list.h"
#include "ratios.h"

#include <optional>

namespace bench {
namespace {

using benchmark::State;

constexpr int Large = 1'000'000;
constexpr int Small = 100'000;
constexpr double GrowthLimit = 15;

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
host::Host &loadedModel(int objectCount)
{
    host::Host &host = largeModel(objectCount);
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
void barePass(State &state, int objectCount)
{
    const viewer::PluginId pluginId = loadedModel(objectCount).pluginId();
    std::vector<viewer::PropertySetData2> rows(1000);
    std::size_t total = 0;
    timed(state, [&] {
        for (const viewer::ObjectId id : objectsInfo.allObjects())
            total += viewer::get_object_properties2(pluginId, id, 2, rows.data(), std::ssize(rows));
    });
    expect(state, total, 24 * objectCount);
}

void modelLoad(State &state, int objectCount)
{
    objectsInfo.setPluginId(largeModel(objectCount).pluginId());
    objectsInfo.internalClearAllData();
    ModelDataHolder holder;
    timed(state, [&] { holder.clearCachedModelData(); });

    platform::StringList names;
    holder.loadPropertyNames(names, 0, nullptr);
    expect(state, names.count(), 20);
}

/// From reading the selector to the finished group, which holds one in `share` of the objects.
void loadGroup(State &state, int objectCount, const QByteArray &document, int share)
{
    loadedModel(objectCount);
    SelectorsFile file;
    timed(state, [&] { file.load(document, false); });
    expect(state, file.groups.getObjectsCount(), objectCount / share);
}

auto rule(const char *xml, int share)
{
    return [=](State &state, int objectCount) { loadGroup(state, objectCount, documentWith(xml), share); };
}

void coloring(State &state, int objectCount)
{
    host::Host &host = loadedModel(objectCount);
    SelectorsFile file;
    file.load(documentWith(QByteArray(EntityRule) + PropertyRule), false);
    predicate::Bool rules;
    rules.copyFrom(file.groups.getGroup(0)->getSelector()->include);
    rules.getPredicate(0)->color = predicate::Color(0xFF808080, true);
    rules.getPredicate(1)->color = predicate::Color(0xFFFF0000);

    host.view.reset();
    loadedModel(objectCount);
    timed(state, [&] { objectsInfo.setPredicateObjectsColor(&rules); });
    // Every parent is a wall and passes its colour on.
    const auto isColored = [&](viewer::ObjectId id) { return host.view.state(id).fill.has_value(); };
    expect(state, std::ranges::count_if(objectsInfo.allObjects(), isColored), objectCount);
}

void complement(State &state, int objectCount)
{
    loadedModel(objectCount);
    objects::ObjectIds half;
    std::ranges::copy_if(objectsInfo.allObjects(), std::back_inserter(half), [](auto id) { return id % 2 == 0; });
    objects::ObjectIds others;
    timed(state, [&] { others = objectsInfo.getComplement(half); });
    expect(state, others.size(), objectCount / 2);
}

void saveList(State &state, int objectCount)
{
    loadedModel(objectCount);
    SelectorsFile file;
    addListOfAllObjects(file);
    QByteArray document;
    timed(state, [&] { file.save(document); });
    expect(state, document.count("<Id>"), objectCount);
}

void loadList(State &state, int objectCount)
{
    QByteArray document;
    {
        loadedModel(objectCount);
        SelectorsFile file;
        addListOfAllObjects(file);
        file.save(document);
    }
    loadGroup(state, objectCount, document, 1);
}

} // namespace

void addEngineBenchmarks()
{
    struct Work {
        std::string name;
        std::function<void(State &, int objectCount)> run;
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

    const Measurement pass{"bare pass", Large};
    measure(pass, [](State &state) { barePass(state, Large); });
    for (const Work &work : works) {
        for (const int objectCount : {Large, Small})
            measure({work.name, objectCount}, [=](State &state) { work.run(state, objectCount); });
        if (work.passes)
            compare({work.name, Large}, pass, *work.passes);
    }
    for (const Work &work : works)
        compare({work.name, Large}, {work.name, Small}, GrowthLimit);
}

} // namespace bench
