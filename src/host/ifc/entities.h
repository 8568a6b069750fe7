// What the reader knows of IFC's entities by name.
#pragma once

#include "host/ifc/step_file.h"

namespace host::ifc {

/// In the file's order. An unknown entity counts as a product when its attributes look like one's.
std::vector<InstanceId> findProducts(const StepFile &file);

/// The usual spelling of a product's or type's entity ("IfcWallType"), or else the file's.
std::string entityName(const StepFile &file, InstanceId id);

} // namespace host::ifc
