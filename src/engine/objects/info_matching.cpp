// Which objects a predicate or a selector stands for.
#include "engine/objects/info.h"

#include "engine/predicate/selector.h"
#include "engine/text/regex.h"
#include "frame/viewer/functions.h"

namespace objects {

void Info::getObjects(ObjectIds &result, const predicate::Selector *selector) const
{
    if (!selector)
        return;
    // The stored ids are taken as they stand, neither sorted nor compared with the model here.
    if (selector->mode == predicate::Mode::List)
        result = selector->list.getObjectsVector();
    else if (selector->mode == predicate::Mode::Custom)
        getMatchedObjects(result, selector);
}

void Info::getMatchedObjects(ObjectIds &result, const predicate::Predicate *predicate) const
{
    result = predicate ? match(*predicate, predicate->getNegation()) : ObjectIds();
}

void Info::getNotMatchedObjects(ObjectIds &result, const predicate::Predicate *predicate) const
{
    // For a negated predicate the two negations cancel out, and the result is the plain matches,
    // sorted.
    result = predicate ? match(*predicate, !predicate->getNegation()) : ObjectIds();
}

ObjectIds Info::match(const predicate::Predicate &predicate, bool negate) const
{
    ObjectIds matches;
    // Each run assigns a whole new list, so a repeated run leaves nothing of the one before it.
    utils::repeatWhileExpressionsAreGivenUp([&] { matches = matchOnce(predicate, negate); });
    return matches;
}

ObjectIds Info::matchOnce(const predicate::Predicate &predicate, bool negate) const
{
    const auto *selector = dynamic_cast<const predicate::Selector *>(&predicate);
    // The exclusion applies only to children brought in by their parent, not to objects that match
    // by themselves.
    const auto isKept = [&](ObjectId child) { return !selector || !selector->exclude.evaluate(child).matched; };

    ObjectIds matches;
    ObjectIds children;
    for (const ObjectId id : m_ids) {
        const predicate::MatchResult result = predicate.evaluate(id);
        if (!result.matched)
            continue;
        matches.push_back(id);
        if (result.withChildren) {
            viewer::queryList(children, viewer::get_childs, m_pluginId, id);
            std::ranges::copy_if(children, std::back_inserter(matches), isKept);
        }
    }
    // Taken after the children were added, so the children of a match are missing from the negated
    // result too.
    if (negate)
        return getComplement(matches);

    if (!std::ranges::is_sorted(matches))
        std::ranges::sort(matches);
    // unique() removes only neighbours, hence the sort. If 1 brings in its child 2 and 2 also
    // matches by itself, 1, 2, 2 becomes 1, 2.
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    return matches;
}

} // namespace objects
