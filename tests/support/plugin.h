#pragma once

#include "frame/module.h"
#include "frame/vcl_qv/plugin_base.h"
#include "support/host.h"
#include "support/paths.h"

#include <QWidget>

namespace test {

/// A bare plug-in, loaded into a host that has the English texts: enough for any window to be built.
class LoadedPlugin : public vcl_qv::PluginBase {
public:
    explicit LoadedPlugin(const QString &name = "Pentrova")
        : vcl_qv::PluginBase(&::plugin, name)
    {
        ::plugin = this;
        PluginBase::on_plugin_load(host.pluginId(), false, &mainWindow);
        host.texts.load(sourcePath("data/lang.en"));
    }

    ~LoadedPlugin() override
    {
        PluginBase::on_plugin_unload();
        ::plugin = nullptr;
    }

    Host host;
    QWidget mainWindow;
};

} // namespace test
