// What a regular expression may spend on one text, whatever it matched before, and what a runaway one costs a rule
// over a whole model.
#include "expression_benchmarks.h"

#include "engine/model/selectors_file.h"
#include "engine/objects/model_data_holder.h"
#include "engine/text/regex.h"
#include "large_model.h"
#include "ratios.h"

namespace bench {
namespace {

using benchmark::State;

constexpr int OrdinaryTexts = 1'000'000;
/// Both take the same steps, which the cache of the larger run may make a little slower.
constexpr double CostlyTextLimit = 2;
/// The expression is given up after the few texts it fails on first, and then costs nothing for each object.
constexpr double RunawayLimit = 3;
constexpr double GrowthLimit = 15;
constexpr int Descriptions = 100'000;

/// The expression leaves most of its steps over on every ordinary text, and the costly one would take far more than
/// the expression may spend on it: the costly text fails alone, and a few more of them give the expression up.
void costlyText(State &state, int ordinaryTexts)
{
    const auto expression = utils::createRegex("(.*)(.*)(.*)x", false, false, true, utils::RegexOperation::WholeText);
    int matched = 0;
    for (int text = 0; text < ordinaryTexts; ++text)
        matched += expression->matches(QString::number(text)) ? 1 : 0;
    const QString costly(3000, u'a');
    int failed = 0;
    const auto tryCostly = [&] {
        try {
            expression->matches(costly);
        } catch (const std::runtime_error &) {
            ++failed;
        }
    };
    timed(state, tryCostly);
    const bool failedAlone = failed == 1 && expression->isValid();
    for (int text = 0; text < 3; ++text)
        tryCostly();
    if (matched != 0 || !failedAlone || expression->isValid())
        state.SkipWithError("the costly text did not fail alone, or the expression was not given up after a few");
}

/// Prose of about a thousand characters, a little different for each object, in which neither expression matches.
QString description(int object)
{
    static constexpr const char *Words[] = {"the", "wall", "by", "a", "door", "faces", "stair", "of", "fire", "and"};
    QString text;
    for (int word = object; text.size() < 1000; ++word)
        text += QLatin1StringView(Words[(word * word + object) % std::size(Words)]) + u' ';
    return text;
}

/// From reading a Description rule to the finished group, over a model of long descriptions that the expression is
/// asked of one by one.
void descriptionRule(State &state, int objectCount, const QString &expression)
{
    host::Host &host = keptHost("descriptions " + std::to_string(objectCount), [&](host::Model &model) {
        for (int object = 0; object < objectCount; ++object)
            model.addObject({.entity = "IfcWall", .description = description(object)});
    });
    objectsInfo.setPluginId(host.pluginId());
    ModelDataHolder().clearCachedModelData();
    const QByteArray document =
        R"(<SelectorsFile Version="1"><Selectors><Selector Name="Group" Mode="Custom"><Include>)"
        R"(<Description Operation="RegularExpression">)" +
        expression.toUtf8() + "</Description></Include></Selector></Selectors></SelectorsFile>";
    SelectorsFile file;
    timed(state, [&] { file.load(document, false); });
    if (file.groups.getObjectsCount() != 0)
        state.SkipWithError("the rule matched a description");
}

/// Every character of the text is a match of the search text "*", and an empty one lies between each two.
void highlighting(State &state, int length)
{
    const auto everything = utils::createRegex("*", false, false, false, utils::RegexOperation::WholeText);
    const QString text(length, u'a');
    QString marked;
    timed(state, [&] { marked = utils::getHighlightedText(text, *everything); });
    if (marked.count(u"<sl>") != 2 * length + 1)
        state.SkipWithError("not every character was marked");
}

} // namespace

void addExpressionBenchmarks()
{
    const Measurement fresh{"one costly text", 0};
    const Measurement used{fresh.work, OrdinaryTexts};
    for (const Measurement &measurement : {fresh, used})
        measure(measurement, [=](State &state) { costlyText(state, measurement.objectCount); });
    compare(used, fresh, CostlyTextLimit);

    // A runaway expression that fills the memory the engine allows a match, on every description. The few texts on
    // which it is given up cost what they cost on any model: the rule over ten descriptions.
    const Measurement runaway{"runaway description rule", Descriptions};
    const Measurement givingUp{runaway.work, 10};
    for (const auto &[work, expression] : {std::pair{runaway.work, R"((\w+\s?)*x)"}, {"plain description rule", ".*x"}})
        for (const int objectCount : {Descriptions, Descriptions / 10, givingUp.objectCount})
            measure({work, objectCount}, [=](State &state) { descriptionRule(state, objectCount, expression); });
    for (const int objectCount : {Descriptions, Descriptions / 10})
        compare({runaway.work, objectCount}, {"plain description rule", objectCount}, RunawayLimit, givingUp);
    compare(runaway, {runaway.work, Descriptions / 10}, GrowthLimit);

    const Measurement highlight{"highlighting every character", 96'000};
    for (const int length : {highlight.objectCount, highlight.objectCount / 10})
        measure({highlight.work, length}, [=](State &state) { highlighting(state, length); });
    compare(highlight, {highlight.work, highlight.objectCount / 10}, GrowthLimit);
}

} // namespace bench
