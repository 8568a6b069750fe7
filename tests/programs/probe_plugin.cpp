// A plug-in for the host's tests. It notes each event in the project entry "log", and otherwise acts as Pentrova does:
// a main button, which here selects everything, and a context menu for the selection.
#include "frame/viewer/entry_points.h"
#include "frame/viewer/functions.h"

#include <string>

namespace {

// Set on loading, before any other call, because each wrapper called here takes it to identify the
// plug-in.
viewer::PluginId pid = nullptr;
std::int32_t mainButton = 0;
std::int32_t contextButton = 0;
std::int32_t dropDown = 0;
std::string events;

// Writes the text only if the entry could be opened; otherwise the call is dropped silently.
void write(viewer::WideText entry, const std::string &text)
{
    if (viewer::begin_write_kxf_v2(pid, entry))
        viewer::write_kxf_v2(pid, text.data(), text.size());
}

// The whole log is written each time, not just the new event. After "list" and "clear" the entry
// holds "list clear " with the trailing space.
void note(const std::string &event)
{
    write(u"log", events += event + ' ');
}

// Shared by three buttons: each click is logged with its button number and marks the project as
// needing a save, but only the main button selects.
void onClick()
{
    note("click" + std::to_string(viewer::clicked_button(pid)));
    viewer::need_save_kxf(pid, true);
    if (viewer::clicked_button(pid) == mainButton) {
        viewer::select(pid, viewer::get_all_objects_id(pid), true);
        viewer::invalidate(pid);
    }
}

void onContextMenu()
{
    viewer::add_context_button(pid, contextButton);
    viewer::add_context_button(pid, dropDown);
    // Without a buffer the call just gives the number of selected objects, so the button is
    // disabled when nothing is selected.
    viewer::enable_button(pid, contextButton, viewer::get_selected(pid, nullptr, 0) > 0);
}

} // namespace

void get_api_verion(const viewer::ApiVersion *, viewer::ApiVersion *) {}

void get_plugin_info(viewer::PluginInfo *) {}

void on_plugin_load(viewer::PluginId id, bool, QWidget *)
{
    pid = id;
    // The wrappers must be loaded before the first of them is called below.
    viewer::load_viewer_functions();
    viewer::on_selection_change(pid, [] { note("selection"); });
    viewer::on_model_clear(pid, [] { note("clear"); });
    viewer::on_object_list_changed(pid, [] { note("list"); });
    viewer::on_context_menu(pid, onContextMenu);

    mainButton = viewer::create_button(pid, 0, onClick);
    contextButton = viewer::create_button(pid, -1, onClick);
    dropDown = viewer::create_sub_button(pid, -1, true);
    viewer::set_button_text(pid, contextButton, u"R&D", nullptr);
    viewer::set_button_shortcut(pid, contextButton, u"Shift+Ctrl+G");
    viewer::add_button(pid, dropDown, viewer::create_small_button(pid, -1, onClick));
    viewer::add_button(pid, dropDown, dropDown);
}

void on_gui_colors_change()
{
    note("theme" + std::to_string(viewer::get_gui_theme(pid)));
}

bool on_model_load_v2(bool)
{
    const bool isProject = std::u16string_view(viewer::get_loaded_ifc_path(pid)).ends_with(u".kxf");
    note(std::string(viewer::file_was_added(pid) ? "add" : "load") + (isProject ? "-project" : ""));
    return true;
}

// Adds nothing to the log; it writes a separate entry and then withdraws the need to save that
// onClick() raised.
void on_model_save_v2()
{
    write(u"../data", "saved");
    viewer::need_save_kxf(pid, false);
}
