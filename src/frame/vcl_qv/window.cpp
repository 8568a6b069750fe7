#include "frame/vcl_qv/window.h"

#include "frame/vcl_qv/localizer.h"
#include "frame/vcl_qv/plugin_base.h"
#include "frame/vcl_qv/update_design.h"

namespace vcl_qv {

std::unique_ptr<UpdateDesign> Window::updateDesign;
std::unique_ptr<Localizer> Window::localizer;

Window::Window(PluginBase *plugin)
    : vcl::Window(plugin)
{
}

void Window::AfterConstruction()
{
    updateLook();
}

void Window::updateLook()
{
    if (updateDesign)
        updateDesign->updateForm(this);
}

void Window::onGuiColorsChange(bool)
{
    updateLook();
}

void Window::setControlCaptionAndHint(vcl::TControlAccess *control)
{
    if (localizer)
        localizer->setControlCaptionAndHint(control);
    vcl::Window::setControlCaptionAndHint(control);
}

void Window::setComponentCaptionAndHint(QObject *component)
{
    if (localizer)
        localizer->setComponentCaptionAndHint(component);
    vcl::Window::setComponentCaptionAndHint(component);
}

} // namespace vcl_qv
