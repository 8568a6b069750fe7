#pragma once

#include "host/ifc/step_file.h"
#include "host/model/model.h"

namespace host::ifc {

/// Adds the file's products with all their data to the model. Dangling references are passed over and circles are
/// cut, so this does not fail. An object's id comes from its GUID: it does not depend on what else is loaded.
void importModel(const StepFile &file, Model &model);

} // namespace host::ifc
