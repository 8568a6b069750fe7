// Forms are built with text keys; the host has the texts.
#pragma once

#include "frame/viewer/records.h"

#include <QString>

namespace vcl {

/// Empty for a null key and when the host has no answer.
QString textOfKey(viewer::PluginId pid, const char *key);

/// Every text that the 8-bit code page can hold counts as a key; any other is answered unchanged.
QString translate(viewer::PluginId pid, const QString &text);

} // namespace vcl
