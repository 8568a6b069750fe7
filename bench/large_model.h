#pragma once

#include "host/host.h"

namespace bench {

/// A host whose model has that many objects, a multiple of 10,000; built on first use and then kept.
///
/// Every thousandth object is the parent of the next 999. Each has a name and a GUID of its own, a type style,
/// 20 properties in 4 sets, and one of 10,000 classification references. Neighbours differ in entity and in one set.
///
///     entity "IfcWall"                 a tenth of the objects
///     property "Length" above 98.5     a hundredth
///     name containing "Oak"            a hundredth
///     reference starting with "42."    a hundredth
host::Host &largeModel(int objectCount);
void fillLargeModel(host::Model &model, int objectCount);

} // namespace bench
