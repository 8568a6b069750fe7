// Predicates and their enumerations as texts: the names in files, and what the user reads.
#pragma once

#include "engine/predicate/enums.h"

#include <QString>

namespace predicate {
class Predicate;
class PredicateWithValue;
} // namespace predicate

namespace predicate::conversion {

// A value out of range gives the empty text. Names are compared exactly; an unknown one gives the first value.

QString typeToString(Type type);
/// "Bool" gives Or. The parts of Property and StyleProperty are read by their owners and are unknown here.
Type stringToType(QStringView text);

QString modeToString(Mode mode);
Mode stringToMode(QStringView text);

QString operationToString(Operation operation);
Operation stringToOperation(QStringView text);

/// Any to NotMatch: the operations that an editor carries over to a predicate without numeric ones.
bool isStringOperation(Operation operation);

// In the user's language.

/// A SimpleProperty shows the name of its property.
QString getPredicateTypeString(const Predicate &predicate);
QString getOperationString(Operation operation);
/// Name Match "wall"
QString getPredicateWithValueString(const PredicateWithValue &predicate);
/// The whole predicate in one line; a selector with an exclude part takes two.
QString getPredicateShortString(const Predicate &predicate, bool withType, bool onlyActive);

} // namespace predicate::conversion
