// A project file (.kxf) is a zip archive. Its members below models/ or named *.ifc are the model files, in the order
// they are loaded; every other member is a plug-in's entry. The names are only names: nothing is unpacked to disk.
#pragma once

#include "host/state/project.h"

namespace host {

bool isProjectPath(const QString &path);

/// Reads a project, or a model file as a project of that file alone. Throws platform::Error.
ProjectContent readContent(const QString &path);

/// Replaces the file, all or nothing. Throws platform::Error.
void writeProject(const QString &path, const ProjectContent &content);

} // namespace host
