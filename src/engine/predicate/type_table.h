// All that is known of each predicate type, for the factories and the conversions.
#pragma once

#include "engine/predicate/predicate.h"

#include <memory>
#include <span>

namespace predicate {

struct TypeRow {
    Type type;
    QStringView tag;
    const char *textKey; ///< null when the type has no name to show
    std::unique_ptr<Predicate> (*create)();
    std::unique_ptr<Predicate> (*copy)(const Predicate &original);
    bool ownerReadsIt; ///< its tag means something only inside its owner's element
};

/// In the order of the types.
std::span<const TypeRow> typeTable();

/// Null for a number that is no type.
const TypeRow *findTypeRow(Type type);

} // namespace predicate
