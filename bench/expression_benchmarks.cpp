// What a regular expression may spend on one text, whatever it matched before.
#include "expression_benchmarks.h"

#include "engine/text/regex.h"
#include "ratios.h"

namespace bench {
namespace {

using benchmark::State;

constexpr int OrdinaryTexts = 1'000'000;
/// Both take the same steps, which the cache of the larger run may make a little slower.
constexpr double Limit = 2;

/// The expression leaves most of its steps over on every ordinary text, and the costly one would take far more than
/// the expression may spend on it.
void costlyText(State &state, int ordinaryTexts)
{
    const auto expression = utils::createRegex("(.*)(.*)(.*)x", false, false, true, utils::RegexOperation::WholeText);
    int matched = 0;
    for (int text = 0; text < ordinaryTexts; ++text)
        matched += expression->matches(QString::number(text)) ? 1 : 0;
    const QString costly(3000, u'a');
    bool givenUp = false;
    timed(state, [&] {
        try {
            expression->matches(costly);
        } catch (const std::runtime_error &) {
            givenUp = true;
        }
    });
    if (matched != 0 || !givenUp || expression->isValid())
        state.SkipWithError("the expression was not given up on the costly text alone");
}

} // namespace

void addExpressionBenchmarks()
{
    const Measurement fresh{"one costly text", 0};
    const Measurement used{fresh.work, OrdinaryTexts};
    for (const Measurement &measurement : {fresh, used})
        measure(measurement, [=](State &state) { costlyText(state, measurement.objectCount); });
    compare(used, fresh, Limit);
}

} // namespace bench
