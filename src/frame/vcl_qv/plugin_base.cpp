/*
 * Ties the plug-in's load and unload to state that is shared by the whole module: the id, the
 * localisation callback, the message box hook, the icon folder, the colour updater and the
 * localiser. Forms and library code reach these through statics, without a plug-in object.
 */
#include "frame/vcl_qv/plugin_base.h"

#include "controls/grids/qv_column_grid.h"
#include "controls/util/system_message_box.h"
#include "foundation/text/localization.h"
#include "frame/module.h"
#include "frame/screenshots.h"
#include "frame/vcl_qv/localizer.h"
#include "frame/vcl_qv/update_design.h"
#include "frame/vcl_qv/window.h"
#include "frame/viewer/functions.h"
#include "platform/gui/icons.h"

namespace vcl_qv {

viewer::PluginId _pid = nullptr;

PluginBase::PluginBase(cpp::ModuleHandle module, const QString &name)
    : vcl::PluginBase(module, name)
{
}

PluginBase::~PluginBase() = default;

PluginBase *PluginBase::current()
{
    return dynamic_cast<PluginBase *>(plugin);
}

void PluginBase::on_plugin_load(viewer::PluginId id, bool flag, QWidget *hostWindow)
{
    // Set before the base class runs, so code called during loading can already use the id.
    _pid = id;
    vcl::PluginBase::on_plugin_load(id, flag, hostWindow);
    QV_column_grid::EnableColumnLocalization = true;
    SetLocalizationEvent(&PluginBase::getText);
    set_message_box_hook(show_system_message_box);
    gui::setIconFolder(get_file(u"images"));
    Window::updateDesign = std::make_unique<UpdateDesign>(id);
    Window::localizer = std::make_unique<Localizer>(id);
}

void PluginBase::on_plugin_unload()
{
    // The windows go first, while the localiser and the updater that they may use still exist.
    vcl::PluginBase::on_plugin_unload();
    set_message_box_hook(nullptr);
    Window::localizer.reset();
    Window::updateDesign.reset();
}

void PluginBase::on_gui_colors_change()
{
    QV_standard_grid::touchMode = viewer::is_touch_mode(pluginId());
    UpdateDesign::skinChangedForAll();
    // Comes last because the windows recolour themselves here, and their buttons are painted with
    // the skins refreshed just above.
    vcl::PluginBase::on_gui_colors_change();
}

QString PluginBase::getText(const char *key)
{
    return Window::localizer ? vcl::textOfKey(Window::localizer->pluginId(), key) : QString();
}

QByteArray PluginBase::getScreenShotAsPng(std::uint64_t width, std::uint64_t height) const
{
    return GetScreenShotAsPng(pluginId(), width, height);
}

} // namespace vcl_qv
