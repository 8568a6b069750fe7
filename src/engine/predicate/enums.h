// Files hold these by name (see conversion.h), never by number.
#pragma once

#include <cstdint>

namespace predicate {

enum class Type : std::uint32_t {
    None, ///< a placeholder: never active, never saved
    Property,
    Style,
    StyleProperty,
    Classification,
    List,
    Or,
    And,
    Include,
    Exclude,
    Selector,
    Entity,
    SimpleProperty,
    Name,
    Description,
    Material,
    // The parts of Property, Style, StyleProperty and Classification.
    PropertyName,
    PropertyValue,
    PropertySet,
    StyleTypeName,
    StyleTypeSet,
    StylePropertyName,
    StylePropertyValue,
    StylePropertySet,
    ClassificationName,
    ClassificationReference,
};

/// Where a selector's objects come from. Only Custom (its predicates) and List (its object list) give any.
enum class Mode : std::uint32_t { All, Active, Selected, Visible, Custom, List };

enum class Operation : std::uint32_t {
    Any,
    Equal,
    NotEqual,
    Match,
    NotMatch,
    StartsWith,
    EndsWith,
    SameAs,
    NotSameAs,
    RegularExpression,
    Greater,
    GreaterEqual,
    Lower,
    LowerEqual,
};

} // namespace predicate
