// What the in-place combos of the predicate panel offer.
#pragma once

#include <QStringList>

class ModelDataHolder;
class PredicateNode;

namespace platform {
class StringList;
}

namespace predicate {
class Predicate;
}

namespace combo_lists {

// Types. An entry's tag is the predicate::Type that it creates.

void addStandardTypesToCombo(platform::StringList &types);
/// Each of the model's property names stands for a SimpleProperty.
void addPropertiesToCombo(platform::StringList &types, const ModelDataHolder &model);
/// -1 when no entry stands for the predicate.
int findComboTypeItemIndex(const platform::StringList &types, const predicate::Predicate &predicate);

/// An entry's index is its predicate::Operation.
QStringList operations(bool onlyStrings);

/// Adds what the model has for the row, narrowed by the part above it. Nothing for a value that is typed freely.
void addValues(platform::StringList &values, const PredicateNode &row, ModelDataHolder &model);

} // namespace combo_lists
