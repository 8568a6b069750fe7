#include "engine/objects/classification_records.h"

#include "engine/objects/string_pool.h"
#include "platform/core/text.h"

namespace objects {

QString getClassificationFullName(const viewer::Classification &classification)
{
    const QString name = platform::fromWide(classification.name);
    const QString addition = platform::fromWide(classification.additionalText);
    return addition.isEmpty() ? name : name + " - " + addition;
}

QString getReferenceFullName(const viewer::ClassificationReference &reference)
{
    return platform::fromWide(reference.identification) + u' ' + platform::fromWide(reference.name);
}

void internTexts(viewer::Classification &classification)
{
    classification.name = StringPool.alloc(classification.name);
    classification.additionalText = StringPool.alloc(classification.additionalText);
}

void internTexts(viewer::ClassificationReference &reference)
{
    reference.identification = StringPool.alloc(reference.identification);
    reference.name = StringPool.alloc(reference.name);
}

} // namespace objects
