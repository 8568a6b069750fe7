/*
 * Tests an object's classification references against a name and a reference part, walking them
 * with one iterator that all Classification predicates share. The iterator is built on first use
 * with the plugin id of that moment and kept until resetIterator drops it.
 */
#include "engine/predicate/classification.h"

#include "engine/objects/classification_iterator.h"
#include "engine/objects/info.h"
#include "engine/text/regex.h"

namespace predicate {

std::unique_ptr<classification::Iterator> Classification::iterator;

void Classification::resetIterator()
{
    iterator.reset();
}

MatchResult Classification::matchObject(viewer::ObjectId id) const
{
    const bool testName = name.isActive(true);
    const bool testReference = reference.isActive(true);
    // With both parts switched off, `holds` would accept any reference, so this case is settled
    // first as no match.
    if (!testName && !testReference)
        return resultOf(false);

    if (!iterator)
        iterator = std::make_unique<classification::Iterator>(objectsInfo.getPluginId());
    const auto holds = [&](const QString &classification, const QString &own) {
        ++testCount;
        // A part that is switched off counts as satisfied.
        return (!testName || name.matchTextValue(classification)) && (!testReference || reference.matchTextValue(own));
    };
    // Over a pass each node is tested once for all the objects below it, however many and deep.
    if (auto *answers = utils::runMemo<classification::Iterator::Answers>(this))
        return resultOf(iterator->anyReference(id, *answers, holds));
    // Without a memo the walk ends at the first reference that holds.
    for (iterator->begin(id); !iterator->end(); iterator->next()) {
        if (iterator->AsReference() && holds(iterator->lastClassificationFullName(), iterator->fullName()))
            return resultOf(true);
    }
    return resultOf(false);
}

} // namespace predicate
