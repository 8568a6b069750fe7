#pragma once

#include "engine/predicate/compound.h"
#include "engine/predicate/value_predicates.h"

#include <cstdint>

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
    /// How many times rules of this kind have tested a reference with its classification. A pass tests each reference
    /// once for all the objects below it; outside a pass each object's walk tests them again.
    static std::uint64_t referencesTested() { return testCount; }

    void copyFrom(const Classification &other) { copyWithParts(other); }

    Type getType() const override { return Type::Classification; }
    MatchResult matchObject(viewer::ObjectId id) const override;

    ClassificationName name;
    ClassificationReference reference;

private:
    static std::unique_ptr<classification::Iterator> iterator;
    static inline std::uint64_t testCount = 0;
};

} // namespace predicate
