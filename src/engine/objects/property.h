#pragma once

#include "engine/objects/value.h"

#include <map>
#include <string>
#include <utility>

namespace property {
class FastIterator2;
class FastStyleIterator;
} // namespace property

namespace objects {

/// A copy of an iterator's current row. Its wide texts are interned, so it may be kept.
struct Property {
    Property() = default;
    explicit Property(property::FastIterator2 &iterator);
    explicit Property(property::FastStyleIterator &iterator);

    viewer::WideText set = nullptr;
    viewer::WideText name = nullptr;
    std::string unit;
    Value value;
    int level = 0; ///< object properties only
};

/// By interned (set path, property name); the order of the entries means nothing.
using PropertyMap = std::map<std::pair<viewer::WideText, viewer::WideText>, Property>;

} // namespace objects
