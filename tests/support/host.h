#pragma once

#include "frame/viewer/functions.h"
#include "host/host.h"

namespace test {

/// A host that the viewer:: wrappers of this program reach through pluginId().
class Host : public host::Host {
public:
    Host() { viewer::load_viewer_functions(); }
};

} // namespace test
