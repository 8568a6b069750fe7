#pragma once

#include "frame/cpp/plugin_base.h"

/// The one plug-in object of the process.
class Plugin : public cpp::PluginBase {
public:
    explicit Plugin(cpp::ModuleHandle module);

    int get_api_version_minor() override { return 50; }
    void get_plugin_info(viewer::PluginInfo *info) override;
};
