#pragma once

#include "engine/predicate/compound.h"
#include "engine/predicate/value_predicates.h"

namespace predicate {

using PropertyName = ValueKind<Type::PropertyName, Operation::Equal>;
using PropertyValue = ValueKind<Type::PropertyValue, Operation::Any, false>;
using PropertySet = ValueKind<Type::PropertySet, Operation::Any>;

/// Matches when one and the same property of the object satisfies every active part.
class Property final : public Compound {
public:
    Property()
        : Compound{&name, &value, &set}
    {
    }

    void copyFrom(const Property &other) { copyWithParts(other); }

    Type getType() const override { return Type::Property; }
    MatchResult matchObject(viewer::ObjectId id) const override;

    PropertyName name;
    PropertyValue value;
    PropertySet set;
};

using StylePropertyName = ValueKind<Type::StylePropertyName, Operation::Equal>;
using StylePropertyValue = ValueKind<Type::StylePropertyValue, Operation::Any, false>;
using StylePropertySet = ValueKind<Type::StylePropertySet, Operation::Any>;

/// The same over the properties of the object's type style. The set alone does not make it active.
class StyleProperty final : public Compound {
public:
    StyleProperty()
        : Compound{&name, &value, &set}
    {
    }

    void copyFrom(const StyleProperty &other) { copyWithParts(other); }

    Type getType() const override { return Type::StyleProperty; }
    bool isActive(bool onlySelf) const override;
    MatchResult matchObject(viewer::ObjectId id) const override;

    StylePropertyName name;
    StylePropertyValue value;
    StylePropertySet set;
};

} // namespace predicate
