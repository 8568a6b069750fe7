/*
 * Builds new predicates, with defaults or as copies, by calling the function that the type table
 * holds for the type.
 */
#include "engine/predicate/factory.h"

#include "engine/predicate/type_table.h"

namespace predicate {

std::unique_ptr<Predicate> create(Type type)
{
    const TypeRow *row = findTypeRow(type);
    return row ? row->create() : nullptr;
}

std::unique_ptr<Predicate> create(const Predicate &original)
{
    const TypeRow *row = findTypeRow(original.getType());
    return row ? row->copy(original) : nullptr;
}

} // namespace predicate
