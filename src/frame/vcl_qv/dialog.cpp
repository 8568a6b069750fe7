#include "frame/vcl_qv/dialog.h"

#include "frame/vcl_qv/plugin_base.h"
#include "frame/vcl_qv/window_geometry.h"
#include "platform/core/windows1250.h"

namespace vcl_qv {

QPointer<QV_windows_config> Dialog::windowsConfig;

Dialog::Dialog(PluginBase *plugin, QWidget *ownerForm)
    : HostForm(plugin, ownerForm)
    , m_geometry(new WindowGeometry(*this))
{
}

Dialog::Dialog(PluginBase *plugin, int)
    : HostForm(plugin, 0)
    , m_geometry(new WindowGeometry(*this))
{
}

Dialog::~Dialog()
{
    // A form that was never shown has not been given its stored place, and must not overwrite it.
    if (isConstructed())
        Dialog::saveGeometry();
}

void Dialog::AfterConstruction()
{
    loadGeometry();
    updateLook();
}

QByteArray Dialog::geometryId() const
{
    return QByteArray::fromStdString(platform::toWindows1250(objectName()));
}

void Dialog::loadGeometry()
{
    if (windowsConfig)
        windowsConfig->construct_form(geometryId(), *m_geometry);
}

void Dialog::saveGeometry()
{
    if (windowsConfig)
        windowsConfig->destruct_form(geometryId(), *m_geometry);
}

} // namespace vcl_qv
