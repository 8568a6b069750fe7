// How properties are handed to a model: {text("Status", "New"), real("Width", 0.3, "m"), boolean("External", true)}.
#pragma once

#include "frame/viewer/records.h"

#include <QString>

#include <string>
#include <vector>

namespace host {

struct Property {
    QString name;
    viewer::RowKind kind = viewer::RowKind::Property;
    viewer::ValueType valueType = viewer::ValueType::Text;
    QString text;
    double number = 0;
    std::string unit;
    std::vector<Property> members;
};

inline Property text(QString name, QString value)
{
    return {.name = std::move(name), .text = std::move(value)};
}

inline Property real(QString name, double value, std::string unit = {})
{
    return {.name = std::move(name), .valueType = viewer::ValueType::Real, .number = value, .unit = std::move(unit)};
}

inline Property integer(QString name, double value, std::string unit = {})
{
    return {.name = std::move(name), .valueType = viewer::ValueType::Integer, .number = value, .unit = std::move(unit)};
}

inline Property boolean(QString name, bool value)
{
    return {.name = std::move(name), .valueType = viewer::ValueType::Boolean, .number = value ? 1.0 : 0.0};
}

inline Property complex(QString name, std::vector<Property> members)
{
    return {.name = std::move(name), .kind = viewer::RowKind::Complex, .members = std::move(members)};
}

/// The value without its unit, whatever its type.
inline QString displayText(const Property &property)
{
    if (property.valueType == viewer::ValueType::Boolean)
        return property.number != 0 ? "yes" : "no";
    return property.valueType == viewer::ValueType::Text ? property.text : QString::number(property.number, 'g', 12);
}

} // namespace host
