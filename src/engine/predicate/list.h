#pragma once

#include "engine/predicate/predicate.h"

#include <map>
#include <unordered_map>

namespace predicate {

/// Objects picked by hand, each with its own colour.
class List final : public Predicate {
public:
    void copyFrom(const List &other);
    void reset();
    void clear() { m_objects = Colors(); }

    /// An object that is listed already keeps its colour and does not count as added.
    bool addObject(viewer::ObjectId id, objects::Argb value = objects::NoColor);
    int addObjects(const objects::ObjectIds &ids, objects::Argb value = objects::NoColor);
    bool removeObject(viewer::ObjectId id);

    int getObjectsCount() const { return static_cast<int>(m_objects.size()); }
    /// Ascending.
    objects::ObjectIds getObjectsVector() const;
    std::map<viewer::ObjectId, objects::Argb> getObjectsMap() const;

    /// Colours every object; false when there is none.
    bool setColor(objects::Argb value);
    objects::Argb getObjectColor(viewer::ObjectId id) const;
    /// False when the object is not listed.
    bool setObjectColor(viewer::ObjectId id, objects::Argb value);

    Type getType() const override { return Type::List; }
    MatchResult matchObject(viewer::ObjectId id) const override;

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;

private:
    using Colors = std::unordered_map<viewer::ObjectId, objects::Argb>;
    Colors m_objects;
};

} // namespace predicate
