/*
 * Swaps the predicate behind a row for one of another type and carries over what both can hold.
 * apply() decides whether anything changes, createNewPredicate() builds the successor, and the
 * copy functions try the property pair first and fall back to operation and value.
 */
#include "ui/editor/type_change.h"

#include "engine/predicate/conversion.h"
#include "engine/predicate/factory.h"
#include "engine/predicate/property.h"
#include "ui/editor/predicate_node.h"

using namespace predicate;

namespace type_change {

bool isOfType(const Predicate &predicate, Type type, const QString &name)
{
    // A SimpleProperty under another name counts as a different choice, so picking it still
    // replaces the predicate.
    const auto *property = dynamic_cast<const SimpleProperty *>(&predicate);
    return predicate.getType() == type && (!property || property->name == name);
}

std::unique_ptr<Predicate> createNewPredicate(Type type, const QString &name, const Predicate *old)
{
    std::unique_ptr<Predicate> created = create(type);
    if (created && old)
        copyPredicateIfCompatibleType(*created, *old);
    // Set after the copy, which may have written the old property's name: from a Property "A" to
    // the choice "B", the copy leaves "A" and this makes it "B".
    if (auto *property = dynamic_cast<SimpleProperty *>(created.get()))
        property->name = name;
    return created;
}

bool apply(const PredicateNode &row, Type type, const QString &name)
{
    Multi *group = row.getParentPredicate();
    if (!group || (row.isMember() && isOfType(*row.predicate, type, name)))
        return false;
    // The successor is built before replace() runs, so the old predicate can still be read.
    if (row.isMember())
        group->replace(row.index, createNewPredicate(type, name, row.predicate));
    else
        group->add(createNewPredicate(type, name, nullptr));
    return true;
}

void copyPredicateIfCompatibleType(Predicate &target, const Predicate &source)
{
    if (!copyIfPropertyPredicate(target, source))
        copyIfPredicatesWithValue(target, source);
}

bool copyIfPropertyPredicate(Predicate &target, const Predicate &source)
{
    const auto *oldProperty = dynamic_cast<const Property *>(&source);
    if (auto *simple = dynamic_cast<SimpleProperty *>(&target); simple && oldProperty) {
        simple->name = oldProperty->name.getValue();
        copyIfPredicatesWithValue(*simple, oldProperty->value);
        return true;
    }
    const auto *oldSimple = dynamic_cast<const SimpleProperty *>(&source);
    if (auto *property = dynamic_cast<Property *>(&target); property && oldSimple) {
        property->name.setValue(oldSimple->name);
        // A SimpleProperty has a bare name, which a Property can express only as an exact match.
        property->name.setOperation(Operation::Equal);
        copyIfPredicatesWithValue(property->value, *oldSimple);
        return true;
    }
    return false;
}

void copyIfPredicatesWithValue(Predicate &target, const Predicate &source)
{
    PredicateWithValue *to = PredicateWithValue::cast(&target);
    const PredicateWithValue *from = PredicateWithValue::cast(&source);
    if (!to || !from)
        return;
    // A target limited to string operations keeps its own operation when the old one is of another
    // kind; the value is copied regardless.
    if (!to->onlyStringOperations() || conversion::isStringOperation(from->getOperation()))
        to->setOperation(from->getOperation());
    to->setValue(from->getValue());
}

} // namespace type_change
