#pragma once

#include "host/host.h"

#include <functional>
#include <string>

namespace bench {

/// Models read from files have ids that follow no order, as the host makes them from the GUIDs. Engines take other
/// ways to find those.
enum class Ids { Ascending, Scattered };

/// A host whose model has that many objects, a multiple of 10,000; built on first use and then kept.
///
/// Every thousandth object is the parent of the next 999. Each has a name and a GUID of its own, a type style,
/// 20 properties in 4 sets, and one of 10,000 classification references. Neighbours differ in entity and in one set.
///
///     entity "IfcWall"                 a tenth of the objects
///     property "Length" above 98.5     a hundredth
///     name containing "Oak"            a hundredth
///     reference starting with "42."    a hundredth
host::Host &largeModel(int objectCount, Ids ids = Ids::Ascending);
/// A host whose model `fill` builds on first use of the name; it is then kept.
host::Host &keptHost(const std::string &name, const std::function<void(host::Model &)> &fill);
void fillLargeModel(host::Model &model, int objectCount, Ids ids = Ids::Ascending);

} // namespace bench
