#pragma once

#include "frame/viewer/records.h"

#include <vector>

namespace objects {

using viewer::ObjectId;
using ObjectIds = std::vector<ObjectId>;

} // namespace objects
