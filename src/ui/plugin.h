#pragma once

#include "frame/vcl_qv/plugin_base.h"

/// The one plug-in object of the process.
class Plugin : public vcl_qv::PluginBase {
public:
    explicit Plugin(cpp::ModuleHandle module);

    int get_api_version_minor() override { return 50; }
    void get_plugin_info(viewer::PluginInfo *info) override;
};
