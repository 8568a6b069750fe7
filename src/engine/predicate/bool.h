#pragma once

#include "engine/predicate/multi.h"

namespace predicate {

/// The OR or the AND of its active children. Without any children it matches nothing.
class Bool : public Multi {
public:
    enum class BoolType : std::uint32_t { Or, And };

    explicit Bool(BoolType kind = BoolType::Or)
        : kind(kind)
    {
    }

    void copyFrom(const Bool &other);
    void reset();

    Type getType() const override { return kind == BoolType::And ? Type::And : Type::Or; }

    MatchResult matchObject(viewer::ObjectId id) const override;
    /// The result of the first active child that matches.
    MatchResult matchObjectOr(viewer::ObjectId id) const;
    /// Matches unless an active child does not, so also when none is active.
    MatchResult matchObjectAnd(viewer::ObjectId id) const;

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;

    BoolType kind;
};

/// What the objects of a selector must match. A new one matches every object.
class Include final : public Bool {
public:
    Include() { addDefaultPredicate(); }

    void reset();
    /// Appends an Entity with the operation Any.
    void addDefaultPredicate();

    Type getType() const override { return Type::Include; }
};

/// What the objects of a selector must not match.
class Exclude final : public Bool {
public:
    Type getType() const override { return Type::Exclude; }
};

} // namespace predicate
