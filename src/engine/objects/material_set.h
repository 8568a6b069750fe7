#pragma once

#include <QString>

#include <cstdint>
#include <set>

namespace objects {

/// The materials that occur in a model.
struct MaterialSet {
    /// Leaves maxCount to the next fill.
    void clear()
    {
        names.clear();
        numbers.clear();
    }

    std::set<QString> names;
    std::uint32_t maxCount = 0; ///< the most materials that one object has
    std::set<double> numbers;
};

} // namespace objects
