/*
 * Defines the helpers that all windows share, and brings each window into the host's look when its
 * construction ends.
 */
#include "frame/vcl_qv/window.h"

#include "frame/vcl_qv/localizer.h"
#include "frame/vcl_qv/plugin_base.h"
#include "frame/vcl_qv/update_design.h"

namespace vcl_qv {

std::unique_ptr<UpdateDesign> Window::updateDesign;
std::unique_ptr<Localizer> Window::localizer;

Window::Window(PluginBase *plugin)
    : HostForm(plugin)
{
}

void Window::AfterConstruction()
{
    updateLook();
}

} // namespace vcl_qv
