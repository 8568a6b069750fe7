// The pictures of commands and rows: SVG files, asked for by name.
#pragma once

#include <QIcon>

namespace gui {

/// Set when the plug-in is loaded, to "images" in its data folder.
void setIconFolder(const QString &folder);

/// The file `name`.svg of the icon folder, sharp at 16 and 32 pixels on any screen. Null for an empty name and for a
/// file that is missing or damaged.
QIcon icon(const QString &name);

} // namespace gui
