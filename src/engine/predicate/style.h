#pragma once

#include "engine/predicate/compound.h"
#include "engine/predicate/value_predicates.h"

namespace predicate {

using StyleTypeName = ValueKind<Type::StyleTypeName, Operation::Equal>;
using StyleTypeSet = ValueKind<Type::StyleTypeSet, Operation::Any>;

/// Tests the name of the object's type style and, as `set`, the localised text of its kind. The set alone does not make
/// it active.
class Style final : public Compound {
public:
    Style()
        : Compound{&name, &set}
    {
    }

    void copyFrom(const Style &other) { copyWithParts(other); }

    Type getType() const override { return Type::Style; }
    bool isActive(bool onlySelf) const override;
    MatchResult matchObject(viewer::ObjectId id) const override;

    StyleTypeName name;
    StyleTypeSet set;
};

} // namespace predicate
