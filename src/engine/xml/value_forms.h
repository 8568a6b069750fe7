// How values are spelt in the engine's XML. Each to...() throws platform::Error for a text that is not of its form.
#pragma once

#include "engine/objects/argb.h"
#include "engine/xml/interface.h"
#include "foundation/text/guid.h"
#include "platform/core/xml_element.h"

#include <functional>
#include <optional>

namespace xml {

QString fromBool(bool value);
/// "true" or "false" in any case, or a number.
bool toBool(QStringView text);

/// The decimal text of 0xAABBGGRR.
QString fromColor(objects::Argb color);
objects::Argb toColor(QStringView text);

std::int32_t toInt(QStringView text);
std::uint32_t toUInt(QStringView text);
std::uint64_t toId(QStringView text);
std::optional<std::uint64_t> tryToId(QStringView text);

qv::Guid toGuid(QStringView text);

/// Leaves the field alone when the element lacks the attribute.
template <class Field, class Convert = std::identity>
void readAttribute(const Element &element, QStringView name, Field &field, Convert convert = {})
{
    if (const QString *text = element.attribute(name))
        field = convert(*text);
}

} // namespace xml
