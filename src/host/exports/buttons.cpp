// The host functions of the toolbar and the context menu.
#include "host/exports/exports.h"

#include "platform/core/text.h"

namespace host::exports {
namespace {

// An unknown plug-in id yields 0 instead of a button id. Drop-downs and separators pass no
// callback and so get the null default.
std::int32_t create(PluginId pid, Button::Kind kind, std::int32_t group, Callback onClick = nullptr)
{
    return with(pid, [&](Host &host) { return host.buttons.create(kind, group, onClick); });
}

// The setters below pass functions that capture their arguments by reference, so
// host.buttons.change() has to run them before it returns and must not keep them.
void change(PluginId pid, std::int32_t id, const std::function<void(Button &)> &apply)
{
    with(pid, [&](Host &host) { host.buttons.change(id, apply); });
}

} // namespace

extern "C" {

std::int32_t create_button(PluginId pid, std::int32_t group, Callback onClick)
{
    return create(pid, Button::Kind::Large, group, onClick);
}

std::int32_t create_small_button(PluginId pid, std::int32_t group, Callback onClick)
{
    return create(pid, Button::Kind::Small, group, onClick);
}

// The bool is part of the fixed signature but has no effect here.
std::int32_t create_sub_button(PluginId pid, std::int32_t group, bool)
{
    return create(pid, Button::Kind::DropDown, group);
}

std::int32_t create_separator(PluginId pid, std::int32_t group)
{
    return create(pid, Button::Kind::Separator, group);
}

void add_button(PluginId pid, std::int32_t dropDown, std::int32_t id)
{
    change(pid, dropDown, [&](Button &button) { button.items.push_back(id); });
}

void set_button_text(PluginId pid, std::int32_t id, WideText caption, WideText hint)
{
    // Both texts are replaced together, so changing only one means passing the other again.
    change(pid, id, [&](Button &button) {
        button.caption = platform::fromWide(caption);
        button.hint = platform::fromWide(hint);
    });
}

void set_button_image(PluginId pid, std::int32_t id, WideText path)
{
    change(pid, id, [&](Button &button) { button.image = platform::fromWide(path); });
}

void set_button_small_image(PluginId pid, std::int32_t id, WideText path)
{
    change(pid, id, [&](Button &button) { button.smallImage = platform::fromWide(path); });
}

void set_button_shortcut(PluginId pid, std::int32_t id, WideText shortcut)
{
    change(pid, id, [&](Button &button) { button.shortcut = platform::fromWide(shortcut); });
}

void enable_button(PluginId pid, std::int32_t id, bool enabled)
{
    change(pid, id, [&](Button &button) { button.enabled = enabled; });
}

void show_button(PluginId pid, std::int32_t id, bool shown)
{
    // Independent of the enabled flag: a disabled button that is hidden and shown again is still
    // disabled.
    change(pid, id, [&](Button &button) { button.shown = shown; });
}

std::int32_t clicked_button(PluginId pid)
{
    // A Callback takes no arguments, so a function that serves several buttons can ask here which
    // one was clicked.
    return with(pid, [](Host &host) { return host.buttons.clicked(); });
}

void add_context_button(PluginId pid, std::int32_t id)
{
    with(pid, [&](Host &host) {
        // An id without a button is dropped silently, so this function adds only ids that exist at
        // the time of the call.
        if (host.buttons.find(id))
            host.buttons.contextMenu.push_back(id);
    });
}

} // extern "C"
} // namespace host::exports
