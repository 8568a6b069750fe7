#pragma once

#include "frame/vcl/plugin_base.h"

namespace vcl_qv {

/// The plug-in id, for code that has no plug-in object at hand.
extern viewer::PluginId _pid;

/// A plug-in whose windows are localised and take the host's colours: from load to unload it keeps Window::localizer
/// and Window::updateDesign, and routes the library's texts to the host.
class PluginBase : public vcl::PluginBase {
public:
    PluginBase(cpp::ModuleHandle module, const QString &name);
    ~PluginBase() override;

    /// The module's plug-in object; null when there is none of this class.
    static PluginBase *current();

    void on_plugin_load(viewer::PluginId id, bool flag, QWidget *hostWindow) override;
    void on_plugin_unload() override;
    void on_gui_colors_change() override;

    /// Empty while the plug-in is not loaded.
    static QString getText(const char *key);
    /// See GetScreenShotAsPng().
    QByteArray getScreenShotAsPng(std::uint64_t width, std::uint64_t height) const;
};

} // namespace vcl_qv
