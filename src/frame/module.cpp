// The plug-in object must come after the module's static objects and go before them. A static object of its own could
// promise neither, so it is created by the first entry point and destroyed by hooks that run ahead of theirs.
#include "frame/module.h"

#include "frame/viewer/functions.h"

#include <cstdlib>
#include <utility>

cpp::PluginBase *plugin = nullptr;

namespace frame {

void attachModule()
{
    if (plugin)
        return;
    viewer::load_viewer_functions();
    viewer::load_viewer_plugin_qv_functions();
    plugin = createPlugin(&plugin).release();

    // For a host that exits without dlclose(): destructor functions then run too late.
    [[maybe_unused]] static const int registered = std::atexit(detachModule);
}

[[gnu::destructor]] void detachModule()
{
    delete std::exchange(plugin, nullptr);
}

} // namespace frame
