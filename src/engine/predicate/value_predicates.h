// The value predicates that test an object by themselves.
#pragma once

#include "engine/predicate/predicate_with_value.h"

namespace predicate {

/// A value predicate of one type. Unless a subclass says how, it matches no object: it is then a part of a Compound,
/// which hands it the texts to compare.
template <Type type, Operation defaultOperation, bool onlyStrings = true>
class ValueKind : public PredicateWithValue {
public:
    ValueKind()
        : PredicateWithValue(defaultOperation)
    {
    }

    Type getType() const override { return type; }
    bool onlyStringOperations() const override { return onlyStrings; }
};

/// The object's IFC class.
class Entity final : public ValueKind<Type::Entity, Operation::Equal> {
public:
    MatchResult matchObject(viewer::ObjectId id) const override;
};

class Name final : public ValueKind<Type::Name, Operation::Match> {
public:
    MatchResult matchObject(viewer::ObjectId id) const override;
};

class Description final : public ValueKind<Type::Description, Operation::Match> {
public:
    MatchResult matchObject(viewer::ObjectId id) const override;
};

/// The name of any one of the object's materials.
class Material final : public ValueKind<Type::Material, Operation::Equal> {
public:
    MatchResult matchObject(viewer::ObjectId id) const override;
};

/// The value of any one property called `name`, whatever its set.
class SimpleProperty final : public ValueKind<Type::SimpleProperty, Operation::Equal, false> {
public:
    void copyFrom(const SimpleProperty &other);

    MatchResult matchObject(viewer::ObjectId id) const override;

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;

    QString name;
};

} // namespace predicate
