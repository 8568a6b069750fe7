// The host functions of visibility, selection, colour and the camera.
#include "host/exports/exports.h"

#include "platform/core/text.h"

// A plain export named select would replace the C library's for the whole process. Under a symbol version of its own
// (host.map) dlsym still finds it, while libraries, which ask for the C library's version, pass it by.
asm(".symver host_select, select@@HOST_1");

namespace host::exports {
extern "C" {

void set_object_visible(PluginId pid, ObjectId id, bool visible, bool)
{
    with(pid, [&](Host &host) { host.view.setVisible(id, visible); });
}

void host_select(PluginId pid, ObjectId id, bool selected)
{
    with(pid, [&](Host &host) { host.view.setSelected(id, selected); });
}

void select_many(PluginId pid, const ObjectId *ids, std::int32_t count, std::int32_t mode)
{
    with(pid, [&](Host &host) {
        for (std::int32_t i = 0; ids && i < count; ++i)
            host.view.setSelected(ids[i], mode != 0);
    });
}

/// This host has no rules that would widen a selection.
void apply_select_rules(PluginId) {}

bool is_selected(PluginId pid, ObjectId id)
{
    return with(pid, [&](Host &host) { return host.view.state(id).selected; });
}

std::int32_t get_selected(PluginId pid, ObjectId *ids, std::int32_t capacity)
{
    return with(pid, [&](Host &host) {
        return ids ? answerList(host.view.selectedObjects(), ids, capacity)
                   : static_cast<std::int32_t>(host.view.selectedCount());
    });
}

std::int32_t assign_color(PluginId pid, ObjectId id, std::uint32_t color, std::int32_t, std::int32_t kind, std::int32_t)
{
    return with(pid, [&](Host &host) {
        host.view.setColor(id, kind, color);
        return 1;
    });
}

std::int32_t deactivate_color(PluginId pid, ObjectId id, std::int32_t kinds, std::int32_t)
{
    return with(pid, [&](Host &host) {
        host.view.setColor(id, kinds, std::nullopt);
        return 1;
    });
}

void invalidate(PluginId pid)
{
    with(pid, [](Host &host) { host.view.redraw(); });
}

void zoom_to(PluginId pid, ObjectId id)
{
    with(pid, [&](Host &host) { host.view.zoomedTo = id; });
}

void get_direction_camera(PluginId pid, Camera *camera)
{
    with(pid, [&](Host &host) { answerRecord(std::optional(host.view.camera), camera); });
}

void set_direction_camera(PluginId pid, const Camera *camera)
{
    with(pid, [&](Host &host) {
        if (camera)
            host.view.camera = *camera;
    });
}

bool item_command(PluginId pid, WideText item, WideText command)
{
    return with(pid, [&](Host &host) {
        const bool isClick = platform::viewOf(command) == u"click";
        if (isClick)
            host.view.clickedItems.push_back(platform::fromWide(item));
        return isClick;
    });
}

void get_view_rect(PluginId pid, ViewRect *rect)
{
    with(pid, [&](Host &host) {
        if (rect)
            *rect = host.view.screenRect ? host.view.screenRect() : ViewRect{};
    });
}

bool render_screenshot(PluginId pid, std::int32_t width, std::int32_t height, std::uint8_t *pixels)
{
    return with(pid, [&](Host &host) {
        return width > 0 && height > 0 && pixels && host.view.render && host.view.render(width, height, pixels);
    });
}

std::uint32_t get_draw_object_id(PluginId pid)
{
    return with(pid, [](Host &host) { return host.drawObjectId; });
}

} // extern "C"
} // namespace host::exports
