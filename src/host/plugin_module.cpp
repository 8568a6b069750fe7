#include "host/plugin_module.h"

#include "platform/core/error.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace host {

PluginModule::PluginModule(const QString &path)
    // An absolute path, or dlopen would search the library folders for a bare file name.
    : m_handle(dlopen(QFile::encodeName(QFileInfo(path).absoluteFilePath()), RTLD_NOW | RTLD_LOCAL), dlclose)
{
    if (!m_handle)
        throw platform::Error(QString("The plug-in %1 cannot be loaded: %2.").arg(path, QFile::decodeName(dlerror())));

    const auto lookUp = [this]<class Function>(Function *&function, const char *name) {
        function = reinterpret_cast<Function *>(dlsym(m_handle.get(), name));
    };
    lookUp(get_api_verion, "get_api_verion");
    lookUp(get_plugin_info, "get_plugin_info");
    lookUp(on_plugin_load, "on_plugin_load");
    lookUp(on_plugin_unload, "on_plugin_unload");
    lookUp(on_gui_colors_change, "on_gui_colors_change");
    lookUp(on_model_load_v2, "on_model_load_v2");
    lookUp(on_model_save_v2, "on_model_save_v2");
    if (!get_api_verion || !get_plugin_info || !on_plugin_load)
        throw platform::Error(path + " is not a plug-in: it lacks the entry points.");
}

} // namespace host
