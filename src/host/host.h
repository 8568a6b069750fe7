#pragma once

#include "host/model/model.h"
#include "host/state/buttons.h"
#include "host/state/callbacks.h"
#include "host/state/project.h"
#include "host/state/texts.h"
#include "host/state/theme.h"
#include "host/state/view.h"

namespace host {

/// Everything that a plug-in can read or change through the host functions (host/exports), which find it by the
/// plug-in id. A program exports those functions with pentrova_export_host() in CMake.
class Host {
public:
    Host();
    ~Host();
    Q_DISABLE_COPY_MOVE(Host)

    viewer::PluginId pluginId() { return this; }
    /// Null unless the id is that of a living host.
    static Host *find(viewer::PluginId id);

    Model model;
    View view{model};
    Project project;
    Texts texts;
    Buttons buttons;
    Callbacks callbacks;

    Theme theme = Theme::White;
    bool touchMode = false;
    viewer::PluginStatus pluginStatus{.version = {1, 0, 0, 0}};
    std::uint32_t drawObjectId = 0;
};

} // namespace host
