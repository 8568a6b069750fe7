// Long classification chains of the shapes that a classification must climb only once.
#pragma once

#include "host/model/model.h"

#include <vector>

namespace test {

enum class ChainShape {
    Deep,     ///< hangs from the classification "Deep"
    Rootless, ///< its top has no parent
    Loop,     ///< the upper half loops, and the lower half hangs from it
};

/// References from the top down, each the parent of the next.
inline std::vector<host::ClassId> addChain(host::Model &model, ChainShape shape, int length)
{
    const bool rooted = shape == ChainShape::Deep;
    std::vector<host::ClassId> references{
        model.addReference(rooted ? model.addClassification("Deep") : host::ClassId::None, "1", "Level")};
    while (std::ssize(references) < length)
        references.push_back(model.addReference(references.back(), QString::number(references.size() + 1), "Level"));
    if (shape == ChainShape::Loop)
        model.setParent(references.front(), references[length / 2]);
    return references;
}

} // namespace test
