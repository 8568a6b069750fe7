#pragma once

#include "engine/objects/argb.h"
#include "engine/objects/object_id.h"

#include <QString>

#include <utility>

namespace model {

/// One object of a group, as it was when the group was last computed.
class SingleObject {
public:
    SingleObject(QString name, QString guid, viewer::ObjectId id, objects::Argb color)
        : m_name(std::move(name))
        , m_guid(std::move(guid))
        , m_id(id)
        , m_color(color)
    {
    }

    const QString &getName() const { return m_name; }
    const QString &getGuid() const { return m_guid; }
    viewer::ObjectId getId() const { return m_id; }
    objects::Argb getColor() const { return m_color; }

    /// False when it has that colour already.
    bool setColor(objects::Argb color) { return std::exchange(m_color, color) != color; }

private:
    QString m_name;
    QString m_guid;
    viewer::ObjectId m_id;
    objects::Argb m_color;
};

} // namespace model
