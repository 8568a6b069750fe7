/*
 * Lists the display texts of a Values in its own order, so a test can compare them in one go.
 */
#pragma once

#include "engine/objects/values.h"
#include "platform/core/text.h"

#include <QStringList>

namespace objects {

inline QStringList textsOf(const Values &values)
{
    QStringList texts;
    for (const Value &value : values)
        texts << platform::fromWide(value.getStringValue());
    return texts;
}

} // namespace objects
