// The module's one plug-in object, which every entry point and host callback calls.
#pragma once

#include "frame/cpp/plugin_base.h"

#include <memory>

/// Null before the first entry point is called and after the module is detached.
extern cpp::PluginBase *plugin;

namespace frame {

/// Makes the plug-in object. The frame only declares this; whatever is built on it gives the definition.
std::unique_ptr<cpp::PluginBase> createPlugin(cpp::ModuleHandle module);

/// Looks the host's functions up and creates the plug-in object, unless it exists. The entry points see to this.
void attachModule();
/// Destroys the plug-in object. Happens by itself when the module is unloaded or the process ends.
void detachModule();

} // namespace frame
