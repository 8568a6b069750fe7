#pragma once

#include "frame/viewer/records.h"

#include <string_view>
#include <vector>

namespace host {

/// What the plug-in registered, each under the name of its registration function.
struct Callbacks {
    viewer::Callback on_measure_change = nullptr;
    viewer::QueryCallback can_clear_model = nullptr;
    viewer::Callback on_model_clear = nullptr;
    viewer::Callback on_main_form_close = nullptr;
    viewer::Callback on_selection_change = nullptr;
    viewer::Callback on_hover = nullptr;
    viewer::Callback on_draw = nullptr;
    viewer::Callback on_draw_object_click = nullptr;
    viewer::Callback on_context_menu = nullptr;
    viewer::Callback on_gallery_item_context_menu = nullptr;
    viewer::Callback on_tab_change = nullptr;
    viewer::TabSheetPlacementCallback on_tab_sheet_placement = nullptr;
    viewer::TabSheetChangeCallback on_tab_sheet_change = nullptr;
    viewer::PluginMessageCallback on_plugin_message = nullptr;
    viewer::Callback on_property_change = nullptr;
    viewer::Callback on_object_list_changed = nullptr;
    viewer::Callback on_model_load = nullptr;
    viewer::Callback on_save_kxf = nullptr;

    std::vector<std::string_view> order; ///< the names, as they were registered
};

/// Calls the callback if it is registered.
inline void notify(viewer::Callback callback)
{
    if (callback)
        callback();
}

} // namespace host
