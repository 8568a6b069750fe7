#pragma once

#include "engine/predicate/compound.h"
#include "engine/predicate/value_predicates.h"

namespace classification {
class Iterator;
}

namespace predicate {

using ClassificationName = ValueKind<Type::ClassificationName, Operation::Equal>;
using ClassificationReference = ValueKind<Type::ClassificationReference, Operation::Match>;

/// Matches when one reference of the object, or one above it, satisfies every active part together with the
/// classification it belongs to. Both are compared by their full names.
class Classification final : public Compound {
public:
    Classification()
        : Compound{&name, &reference}
    {
    }

    /// Forgets what was read from the host. To be called whenever the model changes.
    static void resetIterator();

    void copyFrom(const Classification &other) { copyWithParts(other); }

    Type getType() const override { return Type::Classification; }
    MatchResult matchObject(viewer::ObjectId id) const override;

    ClassificationName name;
    ClassificationReference reference;

private:
    static std::unique_ptr<classification::Iterator> iterator;
};

} // namespace predicate
