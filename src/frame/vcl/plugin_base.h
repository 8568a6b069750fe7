#pragma once

#include "frame/cpp/plugin_base.h"

#include <QPointer>

#include <map>

namespace vcl {

class Window;

/// A plug-in with windows that live as long as it is loaded.
class PluginBase : public cpp::PluginBase {
public:
    PluginBase(cpp::ModuleHandle module, const QString &name);
    ~PluginBase() override;

    /// Destroys the registered windows.
    void on_plugin_unload() override;
    void on_gui_colors_change() override;

    /// Only registered windows follow the host's colours. A window that is destroyed leaves the set by itself.
    void registerWindow(Window *window);
    void unregisterWindow(Window *window);

    /// The user's file of that name when it exists, else the data folder's. Both are empty for a null name.
    QString getUserOrDefaultFile(const char16_t *name) const;
    QString getDefaultFile(const char16_t *name) const;

    /// The text of the key under the plug-in's name; takes MB_ flags and answers an ID code (message_box.h).
    int message_box(const char *key, unsigned flags) const;
    bool confirm_message(const char *key) const;

private:
    std::map<Window *, QPointer<QObject>> m_windows;
};

} // namespace vcl
