// The conversions that speak the user's language.
#include "engine/predicate/conversion.h"

#include "engine/predicate/classification.h"
#include "engine/predicate/property.h"
#include "engine/predicate/selector.h"
#include "engine/predicate/style.h"
#include "engine/predicate/type_table.h"
#include "engine/text/text_source.h"

namespace predicate::conversion {
namespace {

QString headerOf(const Predicate &predicate)
{
    return getPredicateTypeString(predicate) + ": ";
}

/// Null for a part that is switched off.
const PredicateWithValue *ifActive(const PredicateWithValue &part)
{
    return part.isActive(false) ? &part : nullptr;
}

/// Null also for one that lets everything pass.
const PredicateWithValue *ifRestricting(const PredicateWithValue &part)
{
    return part.getOperation() != Operation::Any ? ifActive(part) : nullptr;
}

// Builds the line for a compound from the parts its caller selected. A null pointer stands for a
// part to leave out, so ifActive and ifRestricting can be passed in directly.
QString compoundString(const Compound &compound, bool withType, const PredicateWithValue *leading,
                       std::initializer_list<const PredicateWithValue *> further)
{
    QString text = withType ? headerOf(compound) : QString();
    if (leading)
        text += getPredicateWithValueString(*leading);
    for (const PredicateWithValue *part : further) {
        if (part)
            text += (text.isEmpty() ? "" : ", ") + getPredicateWithValueString(*part);
    }
    return text;
}

// Works for a rule with the members name, value and set. The name is shown whenever it is active,
// even with the operation Any, while the value and the set appear only when they narrow the match.
template <class Rule>
QString propertyString(const Rule &rule, bool withType)
{
    return compoundString(rule, withType, ifActive(rule.name), {ifRestricting(rule.value), ifRestricting(rule.set)});
}

QString styleString(const Style &rule, bool withType)
{
    // No part leads here: a style whose parts are switched off or set to Any shows none of them.
    return compoundString(rule, withType, nullptr, {ifRestricting(rule.set), ifRestricting(rule.name)});
}

QString classificationString(const Classification &rule, bool withType)
{
    // Unlike the value or set of a property, an active reference is shown even when its operation
    // is Any.
    return compoundString(rule, withType, ifActive(rule.name), {ifActive(rule.reference)});
}

QString boolString(const Bool &composite, bool withType, bool onlyActive)
{
    const QString connector =
        u' ' + engine::getText(composite.kind == Bool::BoolType::And ? "text.AND" : "text.OR") + u' ';
    QString text;
    for (int index = 0; index < composite.getCount(); ++index) {
        if (index > 0)
            text += connector;
        // Calls back into getPredicateShortString, so composites nest to any depth. The
        // parentheses keep the grouping visible: an Or of A and an And of B and C reads (A) OR
        // ((B) AND (C)), given the connectors OR and AND.
        text += u'(' + getPredicateShortString(*composite.getPredicate(index), withType, onlyActive) + u')';
    }
    return text;
}

QString selectorString(const Selector &selector, bool onlyActive)
{
    const QString included = getPredicateShortString(selector.include, true, onlyActive);
    // The headers are needed only to tell two parts apart. The count includes children that are
    // switched off, so with onlyActive the second line can hold just its header.
    if (selector.exclude.getCount() == 0)
        return included;
    return headerOf(selector.include) + included + u'\n' + headerOf(selector.exclude) +
           getPredicateShortString(selector.exclude, true, onlyActive);
}

} // namespace

QString getPredicateTypeString(const Predicate &predicate)
{
    // Has to come before the table lookup, which knows only the type and not the property that
    // this one predicate is about.
    if (const auto *property = dynamic_cast<const SimpleProperty *>(&predicate))
        return property->name;
    const TypeRow *row = findTypeRow(predicate.getType());
    return row && row->textKey ? engine::getText(row->textKey) : QString();
}

QString getOperationString(Operation operation)
{
    const QString name = operationToString(operation);
    // The key is the operation's name in files behind a prefix, so Match looks up
    // "operation.Match". A value out of range has no name and gives the empty text without a
    // lookup.
    return name.isEmpty() ? name : engine::getText(("operation." + name).toLatin1().constData());
}

QString getPredicateWithValueString(const PredicateWithValue &predicate)
{
    return getPredicateTypeString(predicate) + u' ' + getOperationString(predicate.getOperation()) + " \"" +
           predicate.getValue() + u'"';
}

QString getPredicateShortString(const Predicate &predicate, bool withType, bool onlyActive)
{
    // For composites and compounds isActive(false) also looks inside, so one that is switched on
    // but has nothing active in it gives the empty text too.
    if (onlyActive && !predicate.isActive(false))
        return {};
    // The casts are unchecked, so a type must stand in the case of its own class. The default
    // takes the type for a PredicateWithValue; a new type that is not one needs a case here.
    switch (predicate.getType()) {
    case Type::Property:
        return propertyString(static_cast<const Property &>(predicate), withType);
    case Type::StyleProperty:
        return propertyString(static_cast<const StyleProperty &>(predicate), withType);
    case Type::Style:
        return styleString(static_cast<const Style &>(predicate), withType);
    case Type::Classification:
        return classificationString(static_cast<const Classification &>(predicate), withType);
    case Type::Or:
    case Type::And:
    case Type::Include:
    case Type::Exclude:
        return boolString(static_cast<const Bool &>(predicate), withType, onlyActive);
    case Type::Selector:
        return selectorString(static_cast<const Selector &>(predicate), onlyActive);
    // These give no text when asked for directly. The parts of a compound do not depend on this
    // switch, since compoundString hands them straight to getPredicateWithValueString.
    case Type::None:
    case Type::List:
    case Type::StyleTypeName:
    case Type::StyleTypeSet:
    case Type::StylePropertySet:
        return {};
    default:
        return getPredicateWithValueString(static_cast<const PredicateWithValue &>(predicate));
    }
}

} // namespace predicate::conversion
