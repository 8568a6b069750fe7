#pragma once

#include "frame/vcl/window.h"

#include <memory>

namespace vcl_qv {

class Localizer;
class PluginBase;
class UpdateDesign;

/// A window in the host's colours and skin, with its ribbon, bars and lists localised as well.
class Window : public vcl::Window {
    Q_OBJECT

public:
    /// Both exist from the plug-in's load to its unload.
    static std::unique_ptr<UpdateDesign> updateDesign;
    static std::unique_ptr<Localizer> localizer;

    explicit Window(PluginBase *plugin);

    void updateLook() override;
    void onGuiColorsChange(bool touchMode) override;
    void setControlCaptionAndHint(vcl::TControlAccess *control) override;
    void setComponentCaptionAndHint(QObject *component) override;

protected:
    void AfterConstruction() override;
};

} // namespace vcl_qv
