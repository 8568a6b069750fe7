/*
 * Keeps classifications and their references together in m_classes, where an entry's id is its
 * index + 1 and its handle is that id cast to a pointer. An entry that is its own root is a
 * classification; the others are references. Each reference stores its root when it is added or
 * moved, so finding its classification takes no walk up the parents, which might loop.
 */
#include "host/model/model.h"

#include <algorithm>

namespace host {

ClassId Model::addClassification(const QString &name, const QString &edition)
{
    const auto id = ClassId(m_classes.size() + 1);
    m_classes.push_back({.parent = ClassId::None, .root = id, .name = intern(name), .detail = intern(edition)});
    return id;
}

ClassId Model::addReference(ClassId parent, const QString &identification, const QString &name)
{
    // An unknown parent or None leaves the root None. Such a reference can still be read by its
    // handle, but references() does not list it.
    const Class *above = findClass(handleOf(parent));
    const ClassId root = above ? above->root : ClassId::None;
    m_classes.push_back({.parent = parent, .root = root, .name = intern(name), .detail = intern(identification)});
    return ClassId(m_classes.size());
}

void Model::setParent(ClassId reference, ClassId parent)
{
    const Class *above = findClass(handleOf(parent));
    // Id 0 wraps to an index out of range, so at() throws for None as it does for an unknown id.
    Class &moved = m_classes.at(static_cast<std::size_t>(reference) - 1);
    moved.parent = parent;
    // Only the moved entry gets a new root; those below it keep theirs. A chain must therefore be
    // hung from the top down: a reference placed under one whose root is still None stays without
    // a root when that one is moved later.
    moved.root = above ? above->root : ClassId::None;
}

void Model::classify(ObjectId object, ClassId reference)
{
    std::vector<ClassId> &references = at(object).references;
    // Classifying an object twice by the same reference lists it once.
    if (std::ranges::find(references, reference) == references.end())
        references.push_back(reference);
}

viewer::Handle Model::handleOf(ClassId id)
{
    return reinterpret_cast<viewer::Handle>(static_cast<std::uintptr_t>(id));
}

const Model::Class *Model::findClass(viewer::Handle handle) const
{
    // A null handle wraps to the largest index and so finds nothing.
    const std::size_t index = reinterpret_cast<std::uintptr_t>(handle) - 1;
    return index < m_classes.size() ? &m_classes[index] : nullptr;
}

std::optional<viewer::Classification> Model::classification(viewer::Handle handle) const
{
    const Class *found = findClass(handle);
    if (!found || handleOf(found->root) != handle)
        return std::nullopt;
    return viewer::Classification{.additionalText = found->detail, .name = found->name};
}

std::optional<viewer::ClassificationReference> Model::reference(viewer::Handle handle) const
{
    const Class *found = findClass(handle);
    if (!found || handleOf(found->root) == handle)
        return std::nullopt;
    return viewer::ClassificationReference{
        .handle = handle, .parent = handleOf(found->parent), .identification = found->detail, .name = found->name};
}

std::vector<viewer::Classification> Model::classifications() const
{
    std::vector<viewer::Classification> records;
    for (std::size_t number = 1; number <= m_classes.size(); ++number) {
        if (const auto record = classification(handleOf(ClassId(number))))
            records.push_back(*record);
    }
    return records;
}

std::vector<viewer::ClassificationReference> Model::references(QStringView classificationName) const
{
    std::vector<viewer::ClassificationReference> records;
    for (std::size_t number = 1; number <= m_classes.size(); ++number) {
        // The stored root is compared by name, so classifications that share a name all
        // contribute. The classifications themselves drop out because reference() gives nothing
        // for them.
        const Class *root = findClass(handleOf(m_classes[number - 1].root));
        const auto record = reference(handleOf(ClassId(number)));
        if (record && root && QStringView(root->name) == classificationName)
            records.push_back(*record);
    }
    return records;
}

} // namespace host
