/*
 * Makes the concrete Plugin, which the caller then owns.
 */
#include "frame/module.h"
#include "ui/plugin.h"

std::unique_ptr<cpp::PluginBase> frame::createPlugin(cpp::ModuleHandle module)
{
    return std::make_unique<Plugin>(module);
}
