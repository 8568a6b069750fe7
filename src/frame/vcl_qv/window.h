#pragma once

#include "frame/vcl_qv/host_form.h"

#include <memory>

namespace vcl_qv {

class Localizer;
class PluginBase;
class UpdateDesign;

/// A window in the host's colours and skin, with its ribbon, bars and lists localised as well.
class Window : public HostForm<vcl::Window> {
    Q_OBJECT

public:
    /// Both exist from the plug-in's load to its unload.
    static std::unique_ptr<UpdateDesign> updateDesign;
    static std::unique_ptr<Localizer> localizer;

    explicit Window(PluginBase *plugin);

protected:
    void AfterConstruction() override;
};

} // namespace vcl_qv
