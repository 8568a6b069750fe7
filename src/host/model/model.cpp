// Objects, their hierarchy and their materials.
#include "host/model/model.h"

#include <stdexcept>

namespace host {

ObjectId Model::addObject(const NewObject &object)
{
    const std::size_t index = m_objects.size();
    // Without a wish the id is the index + 1, which needs no entry in m_indexes. If an earlier
    // wish took that number, the loop moves on: with 5 taken, the fifth object gets 6. Counting
    // past the reserved ids wraps to 0, which is skipped as well.
    ObjectId id = object.id ? object.id : index + 1;
    while (id == 0 || id >= selectedObjectsId || indexOf(id))
        ++id;

    (object.parent ? at(object.parent).children : m_topObjects).push_back(id);
    if (id != index + 1)
        m_indexes[id] = index;
    m_objects.push_back({.id = id,
                         .parent = object.parent,
                         .entity = m_narrowTexts.intern(object.entity),
                         .name = intern(object.name),
                         .description = intern(object.description),
                         .guid = intern(object.guid)});
    return id;
}

void Model::addChild(ObjectId parent, ObjectId child)
{
    // The child's own parent field stays as it was, so it still names only the first parent.
    at(parent).children.push_back(child);
}

void Model::addMaterial(ObjectId object, const QString &name, double thickness)
{
    at(object).materials.push_back({intern(name), thickness});
}

std::optional<std::size_t> Model::indexOf(ObjectId id) const
{
    // For id 0 the subtraction wraps to a huge number and fails the range check. The id is
    // compared too, because a wished id may occupy that slot.
    if (id - 1 < m_objects.size() && m_objects[id - 1].id == id)
        return id - 1;
    if (const auto found = m_indexes.find(id); found != m_indexes.end())
        return found->second;
    return std::nullopt;
}

const Model::Object *Model::find(ObjectId id) const
{
    const auto index = indexOf(id);
    return index ? &m_objects[*index] : nullptr;
}

Model::Object &Model::at(ObjectId id)
{
    if (const auto index = indexOf(id))
        return m_objects[*index];
    throw std::out_of_range("The model has no object " + std::to_string(id));
}

std::span<const ObjectId> Model::children(ObjectId id) const
{
    // The span shows the model's own list, so adding a child to it may invalidate the span.
    if (id == allObjectsId)
        return m_topObjects;
    if (const Object *object = find(id))
        return object->children;
    return {};
}

} // namespace host
