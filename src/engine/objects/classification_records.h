#pragma once

#include "frame/viewer/records.h"

#include <QString>

namespace objects {

/// "Name", or "Name - additional text".
QString getClassificationFullName(const viewer::Classification &classification);
/// "Identification Name"; the blank is always there.
QString getReferenceFullName(const viewer::ClassificationReference &reference);

/// Makes a record fit for keeping: the host's own texts last only until its next call of the same kind.
void internTexts(viewer::Classification &classification);
void internTexts(viewer::ClassificationReference &reference);

} // namespace objects
