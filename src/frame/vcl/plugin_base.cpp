/*
 * Keeps a plug-in's windows in a map from address to guarded pointer, passes colour changes to
 * them and destroys them at unload; the rest finds files and shows messages under the plug-in's
 * name.
 */
#include "frame/vcl/plugin_base.h"

#include "frame/vcl/window.h"
#include "frame/viewer/functions.h"
#include "platform/core/text.h"
#include "platform/gui/message_box.h"

#include <QFileInfo>

namespace vcl {

PluginBase::PluginBase(cpp::ModuleHandle module, const QString &name)
    : cpp::PluginBase(module, name)
{
}

PluginBase::~PluginBase() = default;

// The map is emptied before the first deletion, so a dying window that calls unregisterWindow()
// cannot disturb the loop. Deleting a pointer that has turned null does nothing.
void PluginBase::on_plugin_unload()
{
    // One window may take another with it.
    for (const auto &[window, alive] : std::exchange(m_windows, {}))
        delete alive.data();
}

void PluginBase::on_gui_colors_change()
{
    const bool touchMode = viewer::is_touch_mode(pluginId());
    // The copy lets a handler register or remove windows meanwhile, and its guarded pointers still
    // turn null for a window destroyed on the way.
    for (const auto &[window, alive] : std::map(m_windows)) {
        if (alive)
            window->onGuiColorsChange(touchMode);
    }
}

void PluginBase::registerWindow(Window *window)
{
    if (window)
        m_windows[window] = window;
}

void PluginBase::unregisterWindow(Window *window)
{
    m_windows.erase(window);
}

QString PluginBase::getUserOrDefaultFile(const char16_t *name) const
{
    const QString userFile = get_user_data_file(platform::viewOf(name));
    return name && QFileInfo(userFile).isFile() ? userFile : getDefaultFile(name);
}

QString PluginBase::getDefaultFile(const char16_t *name) const
{
    return name ? get_file(name) : QString();
}

int PluginBase::message_box(const char *key, unsigned flags) const
{
    return gui::messageBox(hostWindow(), platform::fromWide(get_text(key)), name(), flags);
}

bool PluginBase::confirm_message(const char *key) const
{
    return message_box(key, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace vcl
