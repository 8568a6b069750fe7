/*
 * Decides whether an object has one property row that passes all active parts of a rule. Both
 * classes share one search and differ only in the walk they hand it: over the object's own
 * properties or over those of its type style.
 */
#include "engine/predicate/property.h"

#include "engine/objects/info.h"
#include "platform/core/text.h"

namespace predicate {
namespace {

/// The rows are read in place, the cheapest test first: most fail on their name.
template <class Rule, class Iterator>
bool matchesSomeRow(const Rule &rule, Iterator &(objects::Info::*startWalk)(viewer::ObjectId), viewer::ObjectId id)
{
    const bool testName = rule.name.isActive(true);
    const bool testValue = rule.value.isActive(true);
    const bool testSet = rule.set.isActive(true);
    // Without this, a rule with no active part would accept the first row it met.
    if (!testName && !testValue && !testSet)
        return false;
    for (Iterator &rows = (objectsInfo.*startWalk)(id); !rows.end(); rows.next()) {
        // The value gets the whole row, so that numbers compare as numbers; name and set are
        // compared as texts.
        if ((!testName || rule.name.matchTextValue(platform::viewOf(rows.row().name))) &&
            (!testValue || rule.value.matchValue(rows.row())) &&
            (!testSet || rule.set.matchTextValue(rows.getSetPath())))
            return true;
    }
    return false;
}

} // namespace

MatchResult Property::matchObject(viewer::ObjectId id) const
{
    return resultOf(matchesSomeRow(*this, &objects::Info::properties, id));
}

bool StyleProperty::isActive(bool onlySelf) const
{
    return Compound::isActive(true) && (onlySelf || name.isActive(true) || value.isActive(true));
}

MatchResult StyleProperty::matchObject(viewer::ObjectId id) const
{
    return resultOf(matchesSomeRow(*this, &objects::Info::styleProperties, id));
}

} // namespace predicate
