// The host functions of texts, the look, and the registration of callbacks.
#include "host/exports/exports.h"

#include "platform/core/text.h"

namespace host::exports {
extern "C" {

WideText get_language(PluginId pid)
{
    return with(pid, [](Host &host) { return platform::wide(host.texts.language); });
}

bool load_texts(PluginId pid, WideText path)
{
    return with(pid, [&](Host &host) { return host.texts.load(platform::fromWide(path)); });
}

WideText get_text(PluginId pid, const char *key)
{
    // A null key is looked up as an empty one.
    return with(pid, [&](Host &host) { return host.texts.get(key ? key : ""); });
}

/// This host has no texts of its own to share.
WideText get_text_global(PluginId pid, const char *key)
{
    return get_text(pid, key);
}

std::int32_t get_gui_theme(PluginId pid)
{
    return with(pid, [](Host &host) { return static_cast<std::int32_t>(host.theme); });
}

std::uint32_t get_gui_color(PluginId pid, std::int32_t index)
{
    // Looked up in the theme of the moment, so a colour that a caller has kept goes stale when the
    // theme changes.
    return with(pid, [&](Host &host) { return guiColor(host.theme, GuiColor(index)); });
}

bool is_touch_mode(PluginId pid)
{
    return with(pid, [](Host &host) { return host.touchMode; });
}

void get_plugin_status2(PluginId pid, WideText, PluginStatus *status)
{
    // The status is wrapped in an optional to suit answerRecord(), which also copes with a null
    // record; its answer is dropped. For an unknown id the record keeps what the caller put there.
    with(pid, [&](Host &host) { answerRecord(std::optional(host.pluginStatus), status); });
}

// Defines the registration function of one callback. The parameter takes its type from the member
// of Callbacks with the same name, so the two can't drift apart. A later registration replaces the
// pointer but still adds its name to the order: after on_hover is registered twice there is one
// pointer and two entries. A null callback is stored and listed too.
#define REGISTRATION(name)                                                                                             \
    void name(PluginId pid, decltype(Callbacks::name) callback)                                                        \
    {                                                                                                                  \
        with(pid, [&](Host &host) {                                                                                    \
            host.callbacks.name = callback;                                                                            \
            host.callbacks.order.emplace_back(#name);                                                                  \
        });                                                                                                            \
    }
// Each name has to be a member of Callbacks, and its row in functions.def must have the matching
// signature.
REGISTRATION(on_measure_change)
REGISTRATION(can_clear_model)
REGISTRATION(on_model_clear)
REGISTRATION(on_main_form_close)
REGISTRATION(on_selection_change)
REGISTRATION(on_hover)
REGISTRATION(on_draw)
REGISTRATION(on_draw_object_click)
REGISTRATION(on_context_menu)
REGISTRATION(on_gallery_item_context_menu)
REGISTRATION(on_tab_change)
REGISTRATION(on_tab_sheet_placement)
REGISTRATION(on_tab_sheet_change)
REGISTRATION(on_plugin_message)
REGISTRATION(on_property_change)
REGISTRATION(on_object_list_changed)
REGISTRATION(on_model_load)
REGISTRATION(on_save_kxf)
#undef REGISTRATION

} // extern "C"
} // namespace host::exports
