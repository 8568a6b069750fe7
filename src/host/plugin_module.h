#pragma once

#include "frame/viewer/entry_points.h"

#include <QString>

#include <memory>

namespace host {

/// A loaded plug-in module with its entry points; destroying it unloads the module.
class PluginModule {
public:
    /// Throws platform::Error when the file will not load or lacks one of the first three entry points.
    explicit PluginModule(const QString &path);

    decltype(&::get_api_verion) get_api_verion = nullptr;
    decltype(&::get_plugin_info) get_plugin_info = nullptr;
    decltype(&::on_plugin_load) on_plugin_load = nullptr;

    // These may be null.
    decltype(&::on_plugin_unload) on_plugin_unload = nullptr;
    decltype(&::on_gui_colors_change) on_gui_colors_change = nullptr;
    decltype(&::on_model_load_v2) on_model_load_v2 = nullptr;
    decltype(&::on_model_save_v2) on_model_save_v2 = nullptr;

private:
    std::unique_ptr<void, int (*)(void *)> m_handle;
};

} // namespace host
