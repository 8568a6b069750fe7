// Short ways to write predicates in tests.
#pragma once

#include "engine/objects/info.h"
#include "engine/predicate/selector.h"
#include "engine/predicate/value_predicates.h"
#include "platform/core/xml_element.h"

namespace test {

// Only the operation and the value are set. Whether the rule or part is active is left as it was,
// so a test that needs another state calls setActive() itself.
inline void configure(predicate::PredicateWithValue &rule, predicate::Operation operation, const QString &value)
{
    rule.setOperation(operation);
    rule.setValue(value);
}

template <class Kind>
std::unique_ptr<Kind> rule(predicate::Operation operation, const QString &value = {},
                           objects::Argb color = objects::NoColor)
{
    auto made = std::make_unique<Kind>();
    configure(*made, operation, value);
    made->color.value = color;
    return made;
}

/// A selector whose include part is the OR of the rules.
template <class... Rules>
std::unique_ptr<predicate::Selector> selectorOf(const QString &name, Rules... rules)
{
    auto selector = std::make_unique<predicate::Selector>();
    selector->name = name;
    // Clearing first leaves the given rules alone in the include part. They are then added from
    // left to right, and each pointer is moved, so the selector takes them over.
    selector->include.clear();
    (selector->include.add(std::move(rules)), ...);
    return selector;
}

// Asks the shared objectsInfo, so the answer depends on the model a test has set up by then.
inline objects::ObjectIds matched(const predicate::Predicate &rule)
{
    objects::ObjectIds ids;
    objectsInfo.getMatchedObjects(ids, &rule);
    return ids;
}

/// The object's element, without the declaration.
inline QByteArray xmlOf(const xml::Interface &object)
{
    xml::Element element(object.getTagName());
    object.write(element);
    const QByteArray document = element.toDocument();
    // The cut falls just after the declaration's closing "?>", so the document has to begin with
    // one.
    return document.mid(document.indexOf("?>") + 2).trimmed();
}

} // namespace test
