// The module's exports and the callbacks it hands to the host: each becomes an operation of the plug-in object.
#include "frame/viewer/entry_points.h"

#include "frame/module.h"
#include "frame/viewer/functions.h"
#include "platform/core/event.h"

#include <functional>

namespace {

using cpp::PluginBase;

/// Calls an operation of the plug-in object, or a function that takes it. No exception reaches the host.
template <class Operation, class... Arguments>
auto call(Operation operation, Arguments... arguments) noexcept
{
    // Being noexcept is the second barrier: an exception that got past guarded() would end the
    // process and not unwind into the host.
    return platform::guarded([&] {
        // Runs on each entry and before *plugin is read, so it has to bear repetition.
        frame::attachModule();
        // invoke() accepts member function pointers and lambdas alike. Through a pointer to a
        // virtual member the call still reaches the plug-in's override.
        return std::invoke(operation, *plugin, arguments...);
    });
}

// clang-format off
void host_callback_on_measure_change() { call(&PluginBase::on_measure_change); }
// The answer goes back to the host. The base class says true, so a plug-in has to override the
// operation to refuse.
bool host_callback_on_can_clear_model() { return call(&PluginBase::on_can_clear_model); }
void host_callback_on_model_clear() { call(&PluginBase::on_model_clear); }
void host_callback_on_main_form_close() { call(&PluginBase::on_main_form_close); }
void host_callback_on_selection_change() { call(&PluginBase::on_selection_change); }
void host_callback_on_hover() { call(&PluginBase::on_hover); }
void host_callback_on_draw() { call(&PluginBase::on_draw); }
void host_callback_on_context_menu() { call(&PluginBase::on_context_menu); }
void host_callback_on_tab_change() { call(&PluginBase::on_tab_change); }
void host_callback_on_property_change() { call(&PluginBase::on_property_change); }
void host_callback_on_object_list_changed() { call(&PluginBase::on_object_list_changed); }
void host_callback_on_model_load() { call(&PluginBase::on_model_load); }
void host_callback_on_save_kxf() { call(&PluginBase::on_save_kxf); }
// clang-format on

void host_callback_on_button_click()
{
    // The host passes no button number, so it is asked for here. That takes the stored plug-in id,
    // which is null until PluginBase::on_plugin_load() has run.
    call([](PluginBase &self) { self.on_button_click(viewer::clicked_button(self.pluginId())); });
}

void host_callback_on_draw_object_click()
{
    // The clicked object is asked for in the same way, with the stored id.
    call([](PluginBase &self) { self.on_draw_object_click(viewer::get_draw_object_id(self.pluginId())); });
}

void host_callback_on_gallery_item_context_menu()
{
    call([](PluginBase &self) { self.on_gallery_item_context_menu(viewer::clicked_button(self.pluginId())); });
}

void host_callback_on_tab_sheet_placement(viewer::TabSheetPlacement *record)
{
    call(&PluginBase::on_tab_sheet_placement, record);
}

void host_callback_on_tab_sheet_change(viewer::TabSheetChange *record)
{
    call(&PluginBase::on_tab_sheet_change, record);
}

bool host_callback_on_plugin_message(viewer::WideText sender, viewer::PluginMessage *record)
{
    call(&PluginBase::on_plugin_message, sender, record);
    // True whatever the plug-in did, even when its operation threw, because the result of call()
    // is not looked at.
    return true;
}

// A new event needs a line here besides its callback and its operation. Three callbacks are left
// out on purpose of order or route: button clicks travel with each button, and model load and
// on_save_kxf are registered by on_plugin_load() after the plug-in's own start.
void registerEventCallbacks(viewer::PluginId pid)
{
    viewer::on_measure_change(pid, host_callback_on_measure_change);
    viewer::can_clear_model(pid, host_callback_on_can_clear_model);
    viewer::on_model_clear(pid, host_callback_on_model_clear);
    viewer::on_main_form_close(pid, host_callback_on_main_form_close);
    viewer::on_selection_change(pid, host_callback_on_selection_change);
    viewer::on_hover(pid, host_callback_on_hover);
    viewer::on_draw(pid, host_callback_on_draw);
    viewer::on_draw_object_click(pid, host_callback_on_draw_object_click);
    viewer::on_context_menu(pid, host_callback_on_context_menu);
    viewer::on_gallery_item_context_menu(pid, host_callback_on_gallery_item_context_menu);
    viewer::on_tab_change(pid, host_callback_on_tab_change);
    viewer::on_tab_sheet_placement(pid, host_callback_on_tab_sheet_placement);
    viewer::on_tab_sheet_change(pid, host_callback_on_tab_sheet_change);
    viewer::on_plugin_message(pid, host_callback_on_plugin_message);
    viewer::on_property_change(pid, host_callback_on_property_change);
    viewer::on_object_list_changed(pid, host_callback_on_object_list_changed);
}

} // namespace

void get_api_verion(const viewer::ApiVersion *hostVersion, viewer::ApiVersion *pluginVersion)
{
    call([&](PluginBase &self) {
        // The version is filled in before the plug-in sees the host's, so the host has it even if
        // on_get_api_verion() throws. With the base class it is 5 and 52.
        if (pluginVersion)
            *pluginVersion = {self.get_api_version_major(), self.get_api_version_minor()};
        self.on_get_api_verion(hostVersion);
    });
}

void get_plugin_info(viewer::PluginInfo *info)
{
    // Checked here because the base operation writes through the pointer straight away.
    if (info)
        call(&PluginBase::get_plugin_info, info);
}

void on_plugin_load(viewer::PluginId pid, bool flag, QWidget *hostWindow)
{
    call([&](PluginBase &self) {
        // Set before the plug-in's own start, so that buttons created there can already be given
        // this callback.
        self.setButtonClickCallback(host_callback_on_button_click);
        // Uses the pid argument, because the object does not know its id until the next step.
        registerEventCallbacks(pid);
        // An exception here skips the two registrations below, while the callbacks registered
        // above stay in place.
        self.on_plugin_load(pid, flag, hostWindow);
        // Registered last, so the ids that on_model_load() fetches are asked for with the plug-in
        // id already stored.
        viewer::on_model_load(pid, host_callback_on_model_load);
        viewer::on_save_kxf(pid, host_callback_on_save_kxf);
    });
}

void on_plugin_unload()
{
    call(&PluginBase::on_plugin_unload);
}

void on_gui_colors_change()
{
    // This event, like unloading, dragging and the v2 model calls, arrives through an export and
    // so has no line in registerEventCallbacks().
    call(&PluginBase::on_gui_colors_change);
}

int on_drag_enter(const char *text, int a, int b)
{
    // The text is passed on as a bare pointer and not copied, so an override that needs it later
    // should make its own copy. Without an override the answer is 0, as it is for the two exports
    // below.
    return call(&PluginBase::on_drag_enter, text, a, b);
}

int on_drag_over(int a, int b, int c)
{
    return call(&PluginBase::on_drag_over, a, b, c);
}

int on_drop(const char *text, int a, int b, int c)
{
    return call(&PluginBase::on_drop, text, a, b, c);
}

bool on_model_load_v2(bool flag)
{
    // A route of its own beside the registered on_model_load() callback: it carries a flag and
    // returns an answer, which is false in the base class.
    return call(&PluginBase::on_model_load_v2, flag);
}

void on_model_save_v2()
{
    call(&PluginBase::on_model_save_v2);
}
