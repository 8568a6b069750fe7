#include "ui/plugin.h"

Plugin::Plugin(cpp::ModuleHandle module)
    : PluginBase(module, "pentrova.dll")
{
}

void Plugin::get_plugin_info(viewer::PluginInfo *info)
{
    PluginBase::get_plugin_info(info);
    info->name = info->secondName = u"Pentrova";
}
