/*
 * Holds the overrides that both form bases share: the look comes from Window::updateDesign, and
 * translation runs Window::localizer before the base's own rules. Both objects are looked up at
 * each call, since they may be absent.
 */
#include "frame/vcl_qv/host_form.h"

#include "frame/vcl_qv/localizer.h"
#include "frame/vcl_qv/update_design.h"
#include "frame/vcl_qv/window.h"

namespace vcl_qv {

template <class Base>
void HostForm<Base>::updateLook()
{
    if (const auto &updater = Window::updateDesign)
        updater->updateForm(this);
}

template <class Base>
void HostForm<Base>::onGuiColorsChange(bool)
{
    updateLook();
}

template <class Base>
void HostForm<Base>::setControlCaptionAndHint(vcl::TControlAccess *control)
{
    if (const auto &localizer = Window::localizer)
        localizer->setControlCaptionAndHint(control);
    Base::setControlCaptionAndHint(control);
}

template <class Base>
void HostForm<Base>::setComponentCaptionAndHint(QObject *component)
{
    if (const auto &localizer = Window::localizer)
        localizer->setComponentCaptionAndHint(component);
    Base::setComponentCaptionAndHint(component);
}

// The template's bodies are visible only here, so another base needs its own line.
template class HostForm<vcl::Window>;
template class HostForm<vcl::Dialog>;

} // namespace vcl_qv
