// What happens when the user chooses another type for a row.
#pragma once

#include "engine/predicate/predicate.h"

#include <memory>

class PredicateNode;

namespace type_change {

/// Whether the choice names what the predicate is already. The name counts only for a SimpleProperty.
bool isOfType(const predicate::Predicate &predicate, predicate::Type type, const QString &name);

/// With what fits of the old predicate, which may be null: operation, value and the name of a property.
std::unique_ptr<predicate::Predicate> createNewPredicate(predicate::Type type, const QString &name,
                                                         const predicate::Predicate *old);

/// Replaces a member, or appends one for an empty row; the rows are then out of date. False when nothing changed.
bool apply(const PredicateNode &row, predicate::Type type, const QString &name);

// The steps of createNewPredicate(). Each does nothing for predicates of other classes than it needs.

void copyPredicateIfCompatibleType(predicate::Predicate &target, const predicate::Predicate &source);
/// Between a Property and a SimpleProperty, either way. False for any other pair.
bool copyIfPropertyPredicate(predicate::Predicate &target, const predicate::Predicate &source);
void copyIfPredicatesWithValue(predicate::Predicate &target, const predicate::Predicate &source);

} // namespace type_change
