#pragma once

#include "engine/predicate/predicate_with_value.h"

#include <span>
#include <vector>

namespace predicate {

/// A predicate made of fixed parts, which the user switches on and off one by one.
class Compound : public Predicate {
public:
    /// In the order in which they are shown and stored.
    std::span<PredicateWithValue *const> parts() { return m_parts; }

    /// With `onlySelf` false some part must be active too.
    bool isActive(bool onlySelf) const override;

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;

protected:
    /// The parts are members of the subclass.
    Compound(std::initializer_list<PredicateWithValue *> parts)
        : m_parts(parts)
    {
    }

    /// `other` is of the same class.
    void copyWithParts(const Compound &other);

private:
    std::vector<PredicateWithValue *> m_parts;
};

} // namespace predicate
