#pragma once

#include "frame/vcl_qv/host_form.h"

class QV_windows_config;
class WindowGeometry;

namespace vcl_qv {

class PluginBase;

/// The base of the plug-in's windows: what vcl_qv::Window is, floating over its owner, and back in its place in the
/// next run. A form's constructor sets its objectName and designed size, builds its content and calls localize().
class Dialog : public HostForm<vcl::Dialog> {
    Q_OBJECT

public:
    /// The settings own it. While it is null, geometry is neither loaded nor saved.
    static QPointer<QV_windows_config> windowsConfig;

    Dialog(PluginBase *plugin, QWidget *ownerForm);
    Dialog(PluginBase *plugin, int);
    ~Dialog() override;

    /// Under the form's objectName.
    virtual void loadGeometry();
    virtual void saveGeometry();

protected:
    void AfterConstruction() override;

private:
    QByteArray geometryId() const;

    WindowGeometry *m_geometry;
};

} // namespace vcl_qv
