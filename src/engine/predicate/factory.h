#pragma once

#include "engine/predicate/predicate.h"

#include <memory>

namespace predicate {

/// A predicate with the defaults of its class; null for a number that is no type.
std::unique_ptr<Predicate> create(Type type);

/// A deep copy.
std::unique_ptr<Predicate> create(const Predicate &original);

} // namespace predicate
