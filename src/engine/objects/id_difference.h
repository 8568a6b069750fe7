// Which ids of one list another lacks, for lists of millions of ids in any order.
#pragma once

#include "engine/objects/object_id.h"

namespace objects {

/// The ids that are not among `excluded`, in their order, repeats kept.
ObjectIds idsWithout(const ObjectIds &ids, const ObjectIds &excluded);

} // namespace objects
